<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>DialogoPortaSerial</name>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="12"/>
        <source>Configuração da Porta Serial</source>
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="20"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="26"/>
        <source>Bits por segundo</source>
        <translation>Bits per second</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="32"/>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="38"/>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="44"/>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="50"/>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="26"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="35"/>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="36"/>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="37"/>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="38"/>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="39"/>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="43"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="44"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="45"/>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="6"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="10"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="11"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="13"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TCF_MensagensPesagemDesossa</name>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="9"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="41"/>
        <source>&amp;Continuar</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="49"/>
        <source>Cancela&amp;r</source>
        <translation>Cance&amp;l</translation>
    </message>
</context>
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="6"/>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="19"/>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="23"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="311"/>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="26"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="28"/>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Product &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="33"/>
        <source>Pesquisar produto</source>
        <translation>Search product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="37"/>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lot&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="42"/>
        <source>Pesquisar lote</source>
        <translation>Search lot</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="43"/>
        <source>F11-&amp;Lote</source>
        <translation>F11-L&amp;ot</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="47"/>
        <source>Forma Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="55"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="64"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="79"/>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="56"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="57"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="58"/>
        <source>Leitor e Balança</source>
        <translation>Reader and Scale</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="74"/>
        <source>&amp;Pesagem Automática</source>
        <translation>A&amp;utomatic Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="75"/>
        <source>Pesagem Manual</source>
        <translation>Manual Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="79"/>
        <source>Liga e desliga a leitura da balança</source>
        <translation>Turns the scale reading on and off</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="80"/>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirm</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="101"/>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="102"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="151"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="103"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="107"/>
        <source>Aguardando Pesagem ...</source>
        <translation>Waiting for Weighing ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="108"/>
        <source>Balança desconectada! Tentando reconectar ...</source>
        <translation>Scale disconnected! Trying to reconnect ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="109"/>
        <source>Banco de dados indisponível - tentando reconectar ...</source>
        <translation>Database unavailable - trying to reconnect ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="127"/>
        <source>Tara Carretilha</source>
        <translation>Trolley Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="129"/>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="130"/>
        <source>Peças na gancheira</source>
        <translation>Pieces on the rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="131"/>
        <source>Tara Gancheira</source>
        <translation>Rack Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="133"/>
        <source>Balancim</source>
        <translation>Gambrel</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="145"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="156"/>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="147"/>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="158"/>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="160"/>
        <source>Total Tara</source>
        <translation>Total Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="189"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="191"/>
        <source>Tipificação</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="193"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="202"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="204"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="212"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="224"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="227"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="227"/>
        <source>Pesquisar pallet ou lote agrupado &lt;F3&gt;</source>
        <translation>Search pallet or grouped lot &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="236"/>
        <source>Endereçamento</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="248"/>
        <source>Mensagem de Leitura</source>
        <translation>Reading Message</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="252"/>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="267"/>
        <source>.. Aguarde executando validações</source>
        <translation>.. Please wait, running checks</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="293"/>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="298"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="316"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="334"/>
        <source>Registrado</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="299"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="317"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="335"/>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="329"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="342"/>
        <source>Rend. %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="362"/>
        <source>F2-P&amp;roduto</source>
        <translation>F2-&amp;Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="363"/>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Species</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="364"/>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Grade</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="365"/>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Qual.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="366"/>
        <source>F7-Pe&amp;so</source>
        <translation>F7-&amp;Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="367"/>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Hook Rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="368"/>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="369"/>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Last</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="369"/>
        <source>Estorna última Pesagem</source>
        <translation>Reverse the last weighing</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="370"/>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-Lab&amp;el</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="370"/>
        <source>Estornar Etiqueta Lida</source>
        <translation>Reverse the label read</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="377"/>
        <source>Informar uma parada da produção</source>
        <translation>Report a production stop</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="377"/>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Stop</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="388"/>
        <source>&amp;Leitor</source>
        <translation>Rea&amp;der</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="388"/>
        <source>Configurar a porta do leitor</source>
        <translation>Set up the reader port</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="389"/>
        <source>&amp;Impressora</source>
        <translation>Pri&amp;nter</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="389"/>
        <source>Escolher a porta da impressora de etiquetas</source>
        <translation>Choose the label printer port</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="390"/>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Return Raw Material</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="390"/>
        <source>Pesar a matéria-prima que volta da linha</source>
        <translation>Weigh the raw material coming back from the line</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="391"/>
        <source>&amp;Carregar GRF</source>
        <translation>Load GR&amp;F</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="391"/>
        <source>Enviar gráficos para a impressora de etiquetas</source>
        <translation>Send graphics to the label printer</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="9"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="10"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="16"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="17"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="23"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="24"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="30"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="31"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.cpp" line="21"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_ControleParadaProducao</name>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="6"/>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="107"/>
        <source>Controle Parada Produção</source>
        <translation>Production Stop Control</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="27"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Log Off</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="27"/>
        <source>Logoff na aplicação</source>
        <translation>Log off the application</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="28"/>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="30"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="28"/>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="30"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="38"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="41"/>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="53"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="59"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="69"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="71"/>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="73"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="229"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>WARNING! There is no active Production Order.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="236"/>
        <source>Erro na inserção da Parada!</source>
        <translation>Error recording the Stop!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="348"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>WARNING! The reason for the stop is required!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="355"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stop!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="364"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the application?</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="9"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="30"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="10"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="16"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="34"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="17"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="23"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="38"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="24"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../src/shell/TF_Erro.ui" line="9"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Erro.ui" line="53"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Erro.ui" line="63"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Erro.ui" line="66"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Impressao2Via</name>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="6"/>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="48"/>
        <source>Impressão Segunda Via </source>
        <translation>Second Copy Printing </translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="10"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="12"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="13"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="18"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="20"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="22"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="24"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="26"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="28"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="30"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="32"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="34"/>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="36"/>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="93"/>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Label number does not exist or has already been shipped!<byte value="xd"/>If the label was shipped, use the reprint.</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="146"/>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>Second Copy Printing Reason Not Found!</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="189"/>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>The reason for the label&apos;s second copy is required!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="6"/>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="38"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="13"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="14"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="20"/>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="21"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="32"/>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="43"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="44"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="45"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="52"/>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="51"/>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="52"/>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="55"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="56"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="6"/>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="38"/>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="13"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="14"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="46"/>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="48"/>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="49"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="6"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="46"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="55"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="64"/>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="81"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="15"/>
        <source>Login para Liberação</source>
        <translation>Release Login</translation>
    </message>
    <message>
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="53"/>
        <source>A liberação deve ser feita por outro usuário.</source>
        <translation>The release must be made by another user.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="61"/>
        <source>O usuário %1 não tem permissão de liberação.</source>
        <translation>User %1 has no release permission.</translation>
    </message>
</context>
<context>
    <name>TF_Mensagem</name>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="6"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="47"/>
        <location filename="../src/shell/TF_Mensagem.ui" line="110"/>
        <source>&amp;Ok &lt;F5&gt;</source>
        <translation>&amp;Ok &lt;F5&gt;</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="56"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="65"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="127"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <location filename="../src/shell/TF_MensagemPadrao.ui" line="9"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_MensagemPadrao.ui" line="51"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossa</name>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="6"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="30"/>
        <source>Entrada Produção</source>
        <translation>Production Entry</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="9"/>
        <source>Banco de dados indisponível - tentando reconectar ...</source>
        <translation>Database unavailable - trying to reconnect ...</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="16"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="22"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="31"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="38"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="120"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="121"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="40"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="112"/>
        <source>Programada</source>
        <translation>Planned</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="41"/>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="42"/>
        <source>Desativada</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="48"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="53"/>
        <source>Encerrar Ordem</source>
        <translation>Close Order</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="54"/>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="65"/>
        <source>Observação da ordem de produção</source>
        <translation>Production order note</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="72"/>
        <source>I&amp;niciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="72"/>
        <source>Iniciar a pesagem da ordem selecionada</source>
        <translation>Start weighing the selected order</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="78"/>
        <source>&amp;Parar</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="78"/>
        <source>Informar uma parada da produção</source>
        <translation>Report a production stop</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="82"/>
        <source>&amp;Ritmo</source>
        <translation>Pa&amp;ce</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="82"/>
        <source>Quilos por 15 minutos de cada ordem da linha no dia, com as paradas</source>
        <translation>Kilograms per 15 minutes of each of the line&apos;s orders of the day, with the stops</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="107"/>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="108"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="109"/>
        <source>Descrição OP</source>
        <translation>PO Description</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="110"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="111"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="113"/>
        <source>Realizada</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="114"/>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="116"/>
        <source>Rend. %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="118"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="119"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="135"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="364"/>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>Operation not allowed! This Production Order was not started by Production Control. </translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="391"/>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>Order Already Closed or Automatically Finished!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="401"/>
        <source>Atenção!A OP %1 pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation>Warning! PO %1 may have been changed by another program and its status is not correct! To continue, refresh the screen.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="415"/>
        <source>Deseja desativar a Entrada da Produção da O.P. %1 ? </source>
        <translation>Disable the Production Entry of P.O. %1 ? </translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="421"/>
        <source>Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!</source>
        <translation>Warning! P. O. %1 is not started. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalhe.cpp" line="34"/>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="6"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="33"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="10"/>
        <source>Forma de Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="12"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="15"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="13"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="21"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="29"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="27"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="31"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="33"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="35"/>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="37"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="39"/>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="41"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="43"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="45"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="47"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="55"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Setup</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="55"/>
        <source>Configurar o leitor</source>
        <translation>Set up the reader</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="58"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="59"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="60"/>
        <source>Configurar</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="61"/>
        <source>&amp;Executa Pesquisa</source>
        <translation>&amp;Run Search</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="34"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="35"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="230"/>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="238"/>
        <source>A Etiqueta lida pertence à Gancheira %1.<byte value="xd"/>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>The label read belongs to Hook Rack %1.<byte value="xd"/>To reverse it, enter the Hook Rack&apos;s label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="245"/>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label Not Found !</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaImpressao</name>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="6"/>
        <source>Impressão Pesagens Desossa</source>
        <translation>Deboning Weighings Printout</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="10"/>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Report Print Type</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="12"/>
        <source>&amp;Analítico</source>
        <translation>&amp;Detailed</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="13"/>
        <source>&amp;Sintético (Resumo)</source>
        <translation>&amp;Summary</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="14"/>
        <source>&amp;Rendimento</source>
        <translation>&amp;Yield</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="18"/>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Break by Carcass Quality</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="31"/>
        <source>Não há nada a ser impresso!!!</source>
        <translation>There is nothing to print!!!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="58"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="67"/>
        <source>Exportar o relatório</source>
        <translation>Export the report</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="6"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="39"/>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="10"/>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="12"/>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="13"/>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="14"/>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="23"/>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="24"/>
        <source>Etiqueta Manual</source>
        <translation>Manual Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="35"/>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="36"/>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="6"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="48"/>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Raw Material Return Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="12"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="14"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="16"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="20"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="16"/>
        <source>Pesquisar Produto &lt;F3&gt;</source>
        <translation>Search Product &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="18"/>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Label:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="20"/>
        <source>Pesquisar Etiqueta &lt;F3&gt;</source>
        <translation>Search Label &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="21"/>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="23"/>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="25"/>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="32"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="34"/>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tare &lt;F8&gt;:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="36"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="38"/>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="50"/>
        <source>Pesagem Desativada</source>
        <translation>Weighing Disabled</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="51"/>
        <source>Aguardando Pesagem...</source>
        <translation>Waiting for Weighing...</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="55"/>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="56"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="63"/>
        <source>Pesagem Retorno Produção</source>
        <translation>Production Return Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="69"/>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversal</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="69"/>
        <source>Estorna última Pesagem</source>
        <translation>Reverse the last weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="70"/>
        <source>F10-2ª Via</source>
        <translation>F10-2nd Copy</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="70"/>
        <source>Imprimir Segunda Via Etiqueta Garrão</source>
        <translation>Print a Second Copy of the Shank Label</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="6"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="45"/>
        <source>Estorno Pesagem</source>
        <translation>Weighing Reversal</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="12"/>
        <source>Forma de Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="14"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="15"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="23"/>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Last Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="24"/>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Label</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="32"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="64"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="34"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="34"/>
        <source>Pesquisar a etiqueta</source>
        <translation>Search the label</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="39"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="41"/>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="43"/>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="45"/>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="47"/>
        <source>Peças Etiqueta:</source>
        <translation>Label Pieces:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="49"/>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="57"/>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Set &amp;up</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="57"/>
        <source>Configurar o leitor</source>
        <translation>Set up the reader</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="60"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="61"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="62"/>
        <source>Configurar</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="63"/>
        <source>Última Pesagem</source>
        <translation>Last Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="46"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="47"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.ui" line="6"/>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.cpp" line="19"/>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.ui" line="10"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="9"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="25"/>
        <source>&amp;Pesquisar:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="39"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="40"/>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="116"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="46"/>
        <source>C&amp;oluna:</source>
        <translation>C&amp;olumn:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="57"/>
        <source>Op&amp;erador:</source>
        <translation>Op&amp;erator:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="64"/>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="65"/>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="66"/>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="80"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="86"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wercase</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="91"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="6"/>
        <location filename="../src/labels/TF_PortaImpressao.cpp" line="18"/>
        <source>Porta Impressão</source>
        <translation>Print Port</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="13"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="14"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the Print Port</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="23"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.cpp" line="47"/>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>Could not save the print port in %1.</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="6"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="17"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="17"/>
        <source>Imprimir o relatório (Ctrl+P)</source>
        <translation>Print the report (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="18"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="19"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="20"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="21"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="22"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="23"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="26"/>
        <source>Zoom (Ctrl+Z)</source>
        <translation>Zoom (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="27"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="28"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="29"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="40"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="40"/>
        <source>Fechar a janela (Esc)</source>
        <translation>Close the window (Esc)</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.cpp" line="118"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="9"/>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="10"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="16"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="17"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="23"/>
        <source>&amp;Configura</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="24"/>
        <source>Configurar a impressora</source>
        <translation>Set up the printer</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="30"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="31"/>
        <source>Exportar o relatório em PDF</source>
        <translation>Export the report as PDF</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="38"/>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="18"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="19"/>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="9"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="22"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="23"/>
        <source>Imprimir a relação das inconsistências</source>
        <translation>Print the list of inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="26"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="27"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="63"/>
        <source>Nenhuma impressora padrão está instalada neste computador.</source>
        <translation>No default printer is installed on this computer.</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>Could not print the report.</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <location filename="../src/labels/TF_QuarteioImpressora.cpp" line="12"/>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>TF_RitmoLinha</name>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.ui" line="6"/>
        <source>Ritmo da Linha</source>
        <translation>Line Pace</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.ui" line="13"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="46"/>
        <source>%1 em %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="67"/>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="77"/>
        <source>kg por 15 minutos</source>
        <translation>kg per 15 minutes</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="101"/>
        <source>Parada</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="125"/>
        <source>Nenhuma pesagem no dia</source>
        <translation>No weighings on the day</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/common/TF_Single_Form5.ui" line="9"/>
        <location filename="../src/common/TF_Single_Form5.ui" line="16"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Single_Form5.ui" line="10"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="6"/>
        <location filename="../src/production/TF_VerificaSenha.cpp" line="18"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="10"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="11"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="13"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.cpp" line="65"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <location filename="../src/common/TFilter5.ui" line="9"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/common/TFilter5.ui" line="10"/>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/common/TFilter5.ui" line="16"/>
        <location filename="../src/common/TFilter5.ui" line="23"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/common/TFilter5.ui" line="17"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TextoBanco</name>
    <message>
        <location filename="../src/db/Database.cpp" line="23"/>
        <source>Conexão com o banco de dados perdida</source>
        <translation>Connection to the database lost</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="116"/>
        <source>Banco de dados &quot;%1&quot; não encontrado</source>
        <translation>Database &quot;%1&quot; not found</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="233"/>
        <source>Banco de dados &quot;%1&quot; não está conectado</source>
        <translation>Database &quot;%1&quot; is not connected</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="283"/>
        <source>Já existe uma transação aberta no banco de dados &quot;%1&quot;</source>
        <translation>A transaction is already open on database &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="333"/>
        <location filename="../src/db/Database.cpp" line="390"/>
        <source>Não há transação aberta no banco de dados &quot;%1&quot;</source>
        <translation>There is no open transaction on database &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="355"/>
        <source>A transação foi desfeita pelo banco de dados: nada foi gravado</source>
        <translation>The transaction was rolled back by the database: nothing was saved</translation>
    </message>
    <message>
        <location filename="../src/db/Query.cpp" line="126"/>
        <source>Parâmetro &quot;%1&quot; sem valor</source>
        <translation>Parameter &quot;%1&quot; has no value</translation>
    </message>
    <message>
        <location filename="../src/db/Query.cpp" line="263"/>
        <source>Campo &quot;%1&quot; não encontrado</source>
        <translation>Field &quot;%1&quot; not found</translation>
    </message>
    <message>
        <location filename="../src/shell/Modulo.cpp" line="99"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
    <message>
        <location filename="../src/shell/RotinasBanco.cpp" line="51"/>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <location filename="../src/shell/RotinasBanco.cpp" line="185"/>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>TextoComum</name>
    <message>
        <location filename="../src/common/GuardaEventos.cpp" line="27"/>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../src/common/ImpressoraRelatorio.cpp" line="68"/>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>Could not print the report.</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="41"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="41"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="42"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="42"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="11"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="38"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="39"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="41"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="42"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="43"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="44"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="45"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="47"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="58"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="59"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TextoDispositivos</name>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="57"/>
        <source>Porta serial não informada.</source>
        <translation>Serial port not given.</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="71"/>
        <source>Não foi possível abrir a porta %1 (%2): %3</source>
        <translation>Could not open port %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="125"/>
        <source>A porta %1 (%2) falhou: %3</source>
        <translation>Port %1 (%2) failed: %3</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="157"/>
        <location filename="../src/devices/PortaSerial.cpp" line="166"/>
        <source>A porta %1 não está aberta.</source>
        <translation>Port %1 is not open.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="28"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="33"/>
        <source>%1 &quot;%2&quot; não existe ou está indisponível.</source>
        <translation>%1 &quot;%2&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="38"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.<byte value="xd"/>Contact technical support!</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="148"/>
        <location filename="../src/devices/RotinasPortas.cpp" line="188"/>
        <source>Porta de Comunicação parametrizada</source>
        <translation>Configured Communication Port</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="170"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>Could not open the communication port &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="206"/>
        <source>Leitor Serial parametrizado</source>
        <translation>Configured Serial Reader</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="319"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Warning! Scale not found! Check that the Scale is on and connected to the Workstation!!</translation>
    </message>
</context>
<context>
    <name>TextoEtiquetas</name>
    <message>
        <location filename="../src/labels/ArquivoEtiqueta.cpp" line="26"/>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="269"/>
        <source>Operação abortada</source>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <location filename="../src/labels/EnvioGrf.cpp" line="24"/>
        <source>Arquivo GRF (%1) não localizado</source>
        <translation>GRF file (%1) not found</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="48"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="52"/>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given Layout(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="255"/>
        <source>Total parametros: </source>
        <translation>Total parameters: </translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="276"/>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="294"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error Printing the Label. Check the Print Layout !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="39"/>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code field %1 of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="43"/>
        <source>A resolução da impressora do terminal (%1) não é 1 (203 dpi), 2 (300 dpi) nem 3 (600 dpi): o Layout Etiqueta (%2) não foi impresso. Por favor verifique.</source>
        <translation>The terminal&apos;s printer resolution (%1) is not 1 (203 dpi), 2 (300 dpi) or 3 (600 dpi): Label Layout (%2) was not printed. Please check.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="52"/>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) is not known to the Printing Routine</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="138"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="140"/>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="7"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port was not selected!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="8"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with a file must be selected!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="9"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="10"/>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="11"/>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access Denied. File %1</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="12"/>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="15"/>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="17"/>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="18"/>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="21"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="23"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="9"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1 !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="13"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1 !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="15"/>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="16"/>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="18"/>
        <source>Etiqueta vazia: nada foi enviado para a impressora !</source>
        <translation>Empty label: nothing was sent to the printer!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="21"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems accessing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="25"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems reading the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="29"/>
        <source>Problemas ao gravar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems writing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/NumeroCaixa.cpp" line="37"/>
        <source>Número da caixa não gerado! Verifique o código de fábrica da linha de produção e os parâmetros do número da etiqueta.</source>
        <translation>Box number not generated! Check the production line&apos;s factory code and the label number parameters.</translation>
    </message>
    <message>
        <location filename="../src/labels/NumeroCaixa.cpp" line="48"/>
        <source>Código de fábrica &apos;%1&apos; não é um número</source>
        <translation>Plant code &apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <location filename="../src/labels/ParametrosEtiqueta.cpp" line="69"/>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Warning: problems with parameter %1 with value %2 and data type %3</translation>
    </message>
</context>
<context>
    <name>TextoPesagem</name>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="185"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>WARNING! No scales are configured. Please check.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="354"/>
        <source>É Necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="358"/>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>The product has no gambrel tare registered!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="488"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="39"/>
        <source>Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! Product past its expiry date (%1) in this Pallet! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="40"/>
        <source>Operação não permitida! Produto com data validade vencida (%1)! Verifique!</source>
        <translation>Operation not allowed! Product past its expiry date (%1)! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="54"/>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! This product was blocked by the Production Block process in this Pallet! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="73"/>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: &quot;%1&quot;.<byte value="xd"/> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation>Operation Not Allowed! The Label is in the Returns Warehouse: &quot;%1&quot;.<byte value="xd"/> Quality Control must be finished to transfer this Label to the Production Warehouse!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="86"/>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a &quot;Return&quot; that is still open! The Return must be finished before this label can be issued!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="99"/>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !</source>
        <translation>Operation not allowed! The Production Order&apos;s tracking differs from the tracking of the label Read ( %1 ) !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="119"/>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operation not allowed.<byte value="xd"/> The label read belongs to Hook Rack %1 !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="131"/>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>This quartering label can only be read in the Reader/Scale option!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="151"/>
        <source>Não é permitido gravar o SIF %1!<byte value="xd"/>O lote de Matéria-Prima %2, da Ordem de Produção %3 pertence ao SIF %4!</source>
        <translation>Recording SIF %1 is not allowed!<byte value="xd"/>Raw Material lot %2 of Production Order %3 belongs to SIF %4!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="154"/>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>Label already read in Deboning!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="191"/>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>This label has no Physical Receipt entry and the raw material is on Receipt ( %1) </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="193"/>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>This label has a Physical Receipt entry (%1) and the given raw material is on ( %2) </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="218"/>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid Barcode!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="230"/>
        <source>Etiqueta Inexistente!</source>
        <translation>Label Does Not Exist!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="267"/>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>The label read was not found in the system!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="279"/>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Warning, the product weight cannot be zero or less! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="288"/>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>Operation Not Allowed! The label&apos;s Piece Quantity is greater than the Maximum Quantity set in the Production Parameters.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="295"/>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="123"/>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="67"/>
        <source>É necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="319"/>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>This Product is not registered as Raw Material in any active PO! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="327"/>
        <source>Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo sobra de produção!</source>
        <translation>Operation not allowed! PO %1 states that Raw Material %2 must be production leftover!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="333"/>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que a Materia-Prima %2 deve ser de produção normal!</source>
        <translation>Operation not allowed! The label read is production leftover and PO %1 states that Raw Material %2 must be regular production!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="376"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="99"/>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="455"/>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>Slaughter Date read(%1) differs from the Raw Material given in the PO!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="51"/>
        <source>Não é possível confirmar a pesagem! %1</source>
        <translation>The weighing cannot be confirmed! %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="62"/>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="108"/>
        <source>É necessário informar o Lote!!!</source>
        <translation>The Lot must be given!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="115"/>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lot does not exist or is not allowed for the user or Livestock Species. Check the Lot register!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="242"/>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="244"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="261"/>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>Cannot start/reverse the weighing! <byte value="xd"/>There is no active Hanging Rail Production Order  for company %1 !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="40"/>
        <source>O Peso deve ser maior que zero!</source>
        <translation>The Weight must be greater than zero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="41"/>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>The given label&apos;s Weight is less than the weight given in the weighing!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="89"/>
        <source>Falha na geração da nova pesagem!</source>
        <translation>Failed to create the new weighing!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="66"/>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="86"/>
        <source>Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta gancheira.<byte value="xd"/>Deseja continuar?</source>
        <translation>This label is on hook rack %1. Every label of this hook rack will be reversed.<byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="209"/>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>Hook Rack label not found in this Weighing !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="297"/>
        <source>Operação não permitida! Esta pesagem já foi estornada ou alterada em outro terminal. Leia a etiqueta novamente!</source>
        <translation>Operation not allowed! This weighing was already reversed or changed on another terminal. Read the label again!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="108"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="54"/>
        <source>Etiqueta inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="142"/>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>Operation not allowed!<byte value="xd"/>To read a Traceability label the entry mode &quot;Reader and Scale&quot; must be chosen!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="148"/>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>Invalid Barcode!<byte value="xd"/>The barcode must have 16 characters!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="154"/>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>Barcode with Invalid Origin (%1)!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="158"/>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>Barcode with Invalid Side (%1)!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="165"/>
        <source>A Etiqueta já foi lida!</source>
        <translation>The label has already been read!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="169"/>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>Invalid Slaughter Record(%1)!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="174"/>
        <source>Etiqueta já Lida!</source>
        <translation>Label Already Read!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="225"/>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>Slaughter Record (%1) not found!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="241"/>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>No carcass weighing was found for this label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="252"/>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>Operation not allowed!<byte value="xd"/>This label belongs to the slaughter of &quot;%1&quot;, not the slaughter date given in the lot &quot;%2&quot;!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="286"/>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!<byte value="xd"/>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>All %1 labels given for the Hook Rack have been read!<byte value="xd"/>Weigh the Product or raise the Hook Rack&apos;s Piece count.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="319"/>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>Operation not allowed!<byte value="xd"/>No Quartering was made for this label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="377"/>
        <source>Lote Informado não permitido para o usuário ou Espécie de Gado código %1. Checar Cadastro de permissões do Lote e Espécies de Gado!!!</source>
        <translation>The given Lot is not allowed for the user or Livestock Species code %1. Check the Lot and Livestock Species permissions register!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="400"/>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>Hook Rack Label Not Found in the System! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="405"/>
        <source>Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! </source>
        <translation>The Hook Rack label was already dismantled on %1 by user %2! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="413"/>
        <source>A Gancheira %1 não possui caixas para pesar! </source>
        <translation>Hook Rack %1 has no boxes to weigh! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="84"/>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>The Label Layout must be set in the Production Line register!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="86"/>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="102"/>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="100"/>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>The Label Layout must be set in the Slaughter Destination register!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeitorTela.cpp" line="142"/>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Deboning Entry - Barcode</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeitorTela.cpp" line="143"/>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="208"/>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>Operation not allowed! The product is not set up for production movements by Label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="250"/>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!</source>
        <translation>Label reading is disabled in Production Order (%1) for this Raw Material!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="269"/>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="246"/>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>Cannot open the Weighing! Raw Material Lot already closed! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="272"/>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>Production Order %1 was not started by Production Control! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="306"/>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>The Reader entry mode must be chosen to read a Hook Rack Label! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="315"/>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>The Reader and Scale entry mode must be chosen to read Products Grouped by Lot! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="339"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="63"/>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="395"/>
        <source>Etiqueta Inválida!</source>
        <translation>Invalid Label!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="418"/>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2</source>
        <translation>The label does not belong to the selected product! Label of product %1 - %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="176"/>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The Reader entry mode must be chosen to read a Pallet! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="183"/>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>Pallet %1 was not found, check whether it was dismantled!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="247"/>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>Ignore Weighing must be set on the P.O.&apos;s Raw Material to read a Pallet! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="267"/>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>Product(s) %1 do not belong to Family %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="42"/>
        <source>. É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale port must be set in the Production Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="44"/>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale IP must be set in the Production Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="46"/>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. The Reader port must be set in the Production Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="80"/>
        <source>Terminal: %1%2</source>
        <translation>Terminal: %1%2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="255"/>
        <source>Não é possível abrir Pesagem! %1</source>
        <translation>The weighing cannot be opened! %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="40"/>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="287"/>
        <source>O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!</source>
        <translation>Product %1 is not registered as Raw Material in PO %2! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="299"/>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!</source>
        <translation>This Product is not registered as Raw Material in PO %1! Check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="305"/>
        <source>Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!</source>
        <translation>This Product does not belong to Family %1 or is not the product chosen in the Production Order!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="404"/>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>This Lot does not belong to Family %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="486"/>
        <source>Aguardando Pesagem</source>
        <translation>Waiting for Weighing</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="541"/>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima %1</source>
        <translation>Operation Not Allowed! There is more than one active PO for Raw Material %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="156"/>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>Warning! The product must be given. </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="235"/>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="261"/>
        <source>Pallet não Encontrado!</source>
        <translation>Pallet Not Found!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="239"/>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>There are no more labels to be read in this P.O. Please check!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="164"/>
        <source>O produto %1 - %2 não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>Product %1 - %2 does not belong to the Hindquarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="165"/>
        <source>O produto %1 - %2 não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>Product %1 - %2 does not belong to the PA family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="166"/>
        <source>O produto %1 - %2 não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>Product %1 - %2 does not belong to the Forequarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="196"/>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>Product not allowed because it does not belong to Family %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="344"/>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>The product tare cannot be less than zero! Check the packaging registered for the product, individual and collective!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="403"/>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>This label has already been shipped in the system!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="128"/>
        <source>O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3</source>
        <translation>Lot (%1) Sequence ( %2 ) of this Product is not registered in the Raw Material of PO %3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RegrasConfirmacao.cpp" line="60"/>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>Invalid Weight !!! %1 above the maximum weight %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RegrasConfirmacao.cpp" line="61"/>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>Invalid Weight !!! %1 below the minimum weight %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="204"/>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!<byte value="xd"/>Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !<byte value="xd"/>Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>The label read was not made by a Quartering weighing!<byte value="xd"/>The data needed to check the requirements of the destination given in the Sales Order Items of this P.O. cannot be obtained !<byte value="xd"/>This label cannot be read in this P.O.!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="239"/>
        <source>Operação não permitida!<byte value="xd"/>Esta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!</source>
        <translation>Operation not allowed!<byte value="xd"/>This carcass belongs to a lot disqualified for Destination Market %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="256"/>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.<byte value="xd"/>Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>The origins of the Destination Market given in this Production Order&apos;s Items are not configured.<byte value="xd"/>Open the &quot;Slaughter Destination&quot; register and enter the allowed origins!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="263"/>
        <source>O Mercado Destino &quot;%1&quot; - %2 da O.V. não permite carcaças habilitada para &quot;%3&quot; - %4</source>
        <translation>Destination Market &quot;%1&quot; - %2 of the S.O. does not allow carcasses qualified for &quot;%3&quot; - %4</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="275"/>
        <source>O Mercado Destino &quot;%1&quot; da O.V. não permite a Classificação Chile &quot;%2&quot;</source>
        <translation>Destination Market &quot;%1&quot; of the S.O. does not allow Chile Grading &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="289"/>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>Operation Not Allowed! The Slaughter Date must be given for the Production Order in the &quot;Raw Material Lot&quot; tab.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="296"/>
        <source>E o destino informado na Ordem de Venda exige que essas datas sejam iguais!</source>
        <translation>And the destination given in the Sales Order requires these dates to be the same!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="297"/>
        <source>E o destino M.I. exige que essas datas sejam iguais!</source>
        <translation>And the domestic market destination requires these dates to be the same!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="298"/>
        <source>A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). <byte value="xd"/>%3</source>
        <translation>The production order&apos;s slaughter date (%1) is not the carcass&apos;s slaughter date (%2). <byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="312"/>
        <source>PH não informado para esta Carcaça!<byte value="xd"/>Data Abate: %1<byte value="xd"/>Sequência: %2</source>
        <translation>No PH given for this Carcass!<byte value="xd"/>Slaughter Date: %1<byte value="xd"/>Sequence: %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="321"/>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>The Carcass belongs to a Chamber that is NOT marked as Matured in the PH Entry!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="325"/>
        <source>A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. <byte value="xd"/>E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>The maturing time - %1 hour(s) -  is longer than the interval between the closing and the opening of chamber (%2) - %3 hour(s) -. <byte value="xd"/>And the destination given in the Sales Order requires it to be longer or equal.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="341"/>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. <byte value="xd"/>E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not graded &quot;EX&quot; - Exportable in the PH Entry. <byte value="xd"/>And the destination given in the Sales Order requires the PH to be checked.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="345"/>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. <byte value="xd"/>E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not graded &quot;EX&quot; or &quot;NR&quot; - Exportable or Not Exportable in the PH Entry. <byte value="xd"/>And the destination given in the Sales Order requires the PH to be checked.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="357"/>
        <source>Esta carcaça não está classificada por PH!<byte value="xd"/>PH Carcaça = %1<byte value="xd"/>PH Mercado Destino = %2 a %3</source>
        <translation>This carcass is not graded by PH!<byte value="xd"/>Carcass PH = %1<byte value="xd"/>Destination Market PH = %2 to %3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="382"/>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1<byte value="xd"/>Motivo(s) :%2</source>
        <translation>Operation Not Allowed! The Carcass was Disqualified for Destination Market %1<byte value="xd"/>Reason(s) :%2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="395"/>
        <source>Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;%3 à %4&quot;. <byte value="xd"/>O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>This carcass has a dentition age(%1 - %2) that is not valid for the Sales Order Destination, which requires an age of &quot;%3 to %4&quot;. <byte value="xd"/>The destination given in the Sales Order requires a valid age!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="507"/>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>No Origin is allowed for this Production Order! Please check.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="509"/>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;%1&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!</source>
        <translation>This raw material cannot be entered: its origin is &quot;%1&quot;, which is not allowed for this Production Order! Allowed origins: (%2)!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="164"/>
        <source>Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!<byte value="xd"/>Cancele a operação ou complete a leitura!</source>
        <translation>%1 labels were read. But %2 pieces were given for the hook rack!<byte value="xd"/>Cancel the operation or finish the reading!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="194"/>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>Confirm with the &quot;OK&quot; button or cancel the process with the &quot;Cancela&quot; button to leave this screen!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="414"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="415"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="416"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="417"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="418"/>
        <source>Tipificação</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="419"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="420"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="421"/>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="33"/>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Traceability Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="34"/>
        <source>Etiqueta Reprocesso</source>
        <translation>Reprocessing Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="35"/>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="36"/>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="39"/>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>The Hook Rack tare was fixed in the parameters at the current value for the given product!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="41"/>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Hook Rack tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="42"/>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Trolley tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="45"/>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!<byte value="xd"/>Termine esse processo para poder alterar a gancheira!</source>
        <translation>The Traceability label reading has started!<byte value="xd"/>Finish it before changing the hook rack!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="42"/>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>Operation Not Allowed! Production Order already finished! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="47"/>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>Operation Not Allowed! Read the label before weighing! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="57"/>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>The traceability barcode must be given for the Reader/Scale entry mode!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="62"/>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>The Reader/Scale entry mode must be chosen to read a third party&apos;s label with a composite product!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="76"/>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>Choose the &quot;Entry Mode&quot; to continue !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="102"/>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>Operation Not Allowed! No pieces left! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="139"/>
        <source>Informe o peso da caixa!</source>
        <translation>Enter the weight of the box!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="151"/>
        <source>Confirma o peso %1 kg?</source>
        <translation>Confirm the weight %1 kg?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="245"/>
        <source>Produto não permitido!<byte value="xd"/>O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à recepção [%3] e este produto não foi recepcionado!</source>
        <translation>Product not allowed!<byte value="xd"/>Raw material lot %1 of Production Order %2 is linked to receipt [%3] and this product was not received!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="268"/>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>Product %1 does not belong to Family %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="164"/>
        <source>Atenção! A pesagem não foi gravada, mas estas etiquetas já foram impressas. Retire-as das caixas:<byte value="xd"/>%1</source>
        <translation>Attention! The weighing was not recorded, but these labels were already printed. Remove them from the boxes:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="138"/>
        <source>Atenção! A conexão com o banco de dados caiu durante a gravação e não foi possível saber se ela foi gravada. Confira na lista de pesagens antes de pesar de novo.</source>
        <translation>Attention! The database connection dropped while recording and it could not be told whether it was recorded. Check the weighing list before weighing again.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="129"/>
        <source>Etiquetas impressas:<byte value="xd"/>%1</source>
        <translation>Printed labels:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="189"/>
        <source>A gravação anterior, que ficou sem resposta do banco de dados, está gravada. Nada foi gravado agora: confira na lista de pesagens.</source>
        <translation>The previous recording, left without an answer from the database, is recorded. Nothing was recorded now: check the weighing list.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="408"/>
        <source>A transação foi desfeita: nada foi gravado</source>
        <translation>The transaction was rolled back: nothing was recorded</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="419"/>
        <source>etiqueta sem código de barras</source>
        <translation>label without barcode</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="38"/>
        <source>Impressora com a cabeça aberta!</source>
        <translation>Printer head open!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="39"/>
        <source>Impressora sem papel!</source>
        <translation>Printer out of paper!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="40"/>
        <source>Impressora sem ribbon!</source>
        <translation>Printer out of ribbon!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="41"/>
        <source>Impressora pausada!</source>
        <translation>Printer paused!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="42"/>
        <source>Impressora com o buffer cheio!</source>
        <translation>Printer buffer full!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="43"/>
        <source>Impressora não responde!</source>
        <translation>Printer not responding!</translation>
    </message>
</context>
<context>
    <name>TextoProducao</name>
    <message>
        <location filename="../src/production/ListaPesagemDesossa.cpp" line="108"/>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>The order date cannot be later than today !</translation>
    </message>
    <message>
        <location filename="../src/production/ListaPesagemDesossa.cpp" line="115"/>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário %1.<byte value="xd"/> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>No &quot;Production Site&quot; registered for user %1.<byte value="xd"/> Enter the Production Site in the Parameters to continue !</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="63"/>
        <source>Ordem de Produção: </source>
        <translation>Production Order: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="64"/>
        <source>Procedência: </source>
        <translation>Origin: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="65"/>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="67"/>
        <source>Placa: </source>
        <translation>Plate: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="68"/>
        <source>Total Estimado: </source>
        <translation>Estimated Total: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="69"/>
        <source>N. Certificado: </source>
        <translation>Certificate No.: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="79"/>
        <source>Zenta - Entrada Produção Desossa</source>
        <translation>Zenta - Deboning Production Entry</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="81"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="92"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="163"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="210"/>
        <source>%1 Peças</source>
        <translation>%1 Pieces</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="109"/>
        <source>Resumo de Pesagem para Desossa - </source>
        <translation>Deboning Weighing Summary - </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="120"/>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="126"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="187"/>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="129"/>
        <source>Total da Espécie: </source>
        <translation>Species Total: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="135"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="194"/>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="142"/>
        <source>Total do Produto: </source>
        <translation>Product Total: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="144"/>
        <source>Tara Média </source>
        <translation>Average Tare </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="161"/>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="162"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="209"/>
        <source>Qualidade: </source>
        <translation>Quality: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="167"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="265"/>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="175"/>
        <source>Sintético</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="189"/>
        <source>Total Espécie:</source>
        <translation>Species Total:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="199"/>
        <source>Total Produto:</source>
        <translation>Product Total:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="213"/>
        <source>Total Geral:</source>
        <translation>Grand Total:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="241"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="247"/>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="245"/>
        <source>Lote da matéria-prima</source>
        <translation>Raw-material lot</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="245"/>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="246"/>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="246"/>
        <source>Consumido (Kg)</source>
        <translation>Consumed (Kg)</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="247"/>
        <source>Produzido (Kg)</source>
        <translation>Produced (Kg)</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="255"/>
        <source>Sem matéria-prima</source>
        <translation>No raw material</translation>
    </message>
</context>
<context>
    <name>TextoRetorno</name>
    <message>
        <location filename="../src/production/retorno/DispositivosRetorno.cpp" line="122"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="100"/>
        <source><byte value="xd"/>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation><byte value="xd"/>Invalid label, or not Entered into Deboning!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="108"/>
        <source>Atenção! <byte value="xd"/>A Ordem de Produção %1 Linha: %2 Data: %3<byte value="xd"/> , não esta ativa no Controle de Produção!</source>
        <translation>Warning! <byte value="xd"/>Production Order %1 Line: %2 Date: %3<byte value="xd"/> , is not active in Production Control!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="116"/>
        <source><byte value="xd"/>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation><byte value="xd"/>No Production Order was found for the label read!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="134"/>
        <source>É Necessário Informar o Produto!</source>
        <translation>The Product Must Be Given!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="46"/>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="69"/>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>Tare Value (%1) cannot be less than zero!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="73"/>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="79"/>
        <source>É necessário informar o Código de Barras!</source>
        <translation>The Barcode must be given!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="75"/>
        <source>É necessário informar o Código do Produto!</source>
        <translation>The Product Code must be given!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="77"/>
        <source>Peso Zerado(0)!<byte value="xd"/>Peso Inválido!!</source>
        <translation>Zero Weight(0)!<byte value="xd"/>Invalid Weight!!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="96"/>
        <source>Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! </source>
        <translation>Warning! The Weight of the Label Read: %1 is Less than the Return Weight: %2 ! </translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="212"/>
        <source>Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso</source>
        <translation>Label : %1. Net Weight: %2, Saved Successfully</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="285"/>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>The user may not print a second copy of a label! Check the permissions in the employee register!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="60"/>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="61"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="62"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="63"/>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="64"/>
        <source>Peso Retornado</source>
        <translation>Returned Weight</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="65"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="215"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="216"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="217"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="283"/>
        <source>Produto não Localizado!</source>
        <translation>Product Not Found!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="204"/>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>Label number does not exist or was not read in the Slaughter Check !</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="308"/>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>Operation not allowed! No label given!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="328"/>
        <source>Operação não permitida! Este retorno já foi estornado em outro terminal!</source>
        <translation>Operation not allowed! This return has already been reversed at another terminal!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="337"/>
        <source>Operação não permitida! Esta Etiqueta já foi baixada no estoque!</source>
        <translation>Operation not allowed! This label has already been written off from stock!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="341"/>
        <source>Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!</source>
        <translation>Operation not allowed! This label was Cancelled or Used in the Deboning Entry!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="358"/>
        <source>Estorno realizado com sucesso!</source>
        <translation>Reversal done successfully!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TextosRetorno.h" line="16"/>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>WARNING! There are no weighings for this operation.</translation>
    </message>
</context>
</TS>
