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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="309"/>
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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="149"/>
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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="125"/>
        <source>Tara Carretilha</source>
        <translation>Trolley Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="127"/>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="128"/>
        <source>Peças na gancheira</source>
        <translation>Pieces on the rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="129"/>
        <source>Tara Gancheira</source>
        <translation>Rack Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="131"/>
        <source>Balancim</source>
        <translation>Gambrel</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="143"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="154"/>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="145"/>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="156"/>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="158"/>
        <source>Total Tara</source>
        <translation>Total Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="187"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="189"/>
        <source>Tipificação</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="191"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="200"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="202"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="210"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="222"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="225"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="225"/>
        <source>Pesquisar pallet ou lote agrupado &lt;F3&gt;</source>
        <translation>Search pallet or grouped lot &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="234"/>
        <source>Endereçamento</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="246"/>
        <source>Mensagem de Leitura</source>
        <translation>Reading Message</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="250"/>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="265"/>
        <source>.. Aguarde executando validações</source>
        <translation>.. Please wait, running checks</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="291"/>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="296"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="314"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="332"/>
        <source>Registrado</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="297"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="315"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="333"/>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="327"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="356"/>
        <source>F2-P&amp;roduto</source>
        <translation>F2-&amp;Product</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="357"/>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Species</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="358"/>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Grade</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="359"/>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Qual.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="360"/>
        <source>F7-Pe&amp;so</source>
        <translation>F7-&amp;Weight</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="361"/>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Hook Rack</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="362"/>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tare</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="363"/>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Last</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="364"/>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-Lab&amp;el</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="371"/>
        <source>Informar uma parada da produção</source>
        <translation>Report a production stop</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="371"/>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Stop</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="382"/>
        <source>&amp;Leitor</source>
        <translation>Rea&amp;der</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="382"/>
        <source>Configurar a porta do leitor</source>
        <translation>Set up the reader port</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="383"/>
        <source>&amp;Impressora</source>
        <translation>Pri&amp;nter</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="383"/>
        <source>Escolher a porta da impressora de etiquetas</source>
        <translation>Choose the label printer port</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="384"/>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Return Raw Material</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="384"/>
        <source>Pesar a matéria-prima que volta da linha</source>
        <translation>Weigh the raw material coming back from the line</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="385"/>
        <source>&amp;Carregar GRF</source>
        <translation>Load GR&amp;F</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="385"/>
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
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="104"/>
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
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="13"/>
        <source>Login para Liberação</source>
        <translation>Release Login</translation>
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
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="25"/>
        <source>Entrada Produção</source>
        <translation>Production Entry</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="15"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="21"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="30"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="37"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="126"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="127"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="39"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="121"/>
        <source>Programada</source>
        <translation>Planned</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="40"/>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="41"/>
        <source>Desativada</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="47"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="52"/>
        <source>Encerrar Ordem</source>
        <translation>Close Order</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="53"/>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="64"/>
        <source>Observação da ordem de produção</source>
        <translation>Production order note</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="71"/>
        <source>I&amp;niciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="71"/>
        <source>Iniciar a pesagem da ordem selecionada</source>
        <translation>Start weighing the selected order</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="77"/>
        <source>&amp;Parar</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="77"/>
        <source>Informar uma parada da produção</source>
        <translation>Report a production stop</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="116"/>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="117"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="118"/>
        <source>Descrição OP</source>
        <translation>PO Description</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="119"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="120"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="122"/>
        <source>Realizada</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="123"/>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="124"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="125"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="141"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="6"/>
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
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="17"/>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Break by Carcass Quality</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="6"/>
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
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="24"/>
        <source>Exportar o relatório em PDF</source>
        <translation>Export the report as PDF</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="31"/>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="17"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="18"/>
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
</TS>
