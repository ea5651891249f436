<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>DialogoPortaSerial</name>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="12"/>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="20"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="26"/>
        <source>Bits por segundo</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="32"/>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="38"/>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="44"/>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.ui" line="50"/>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="26"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="35"/>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="36"/>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="37"/>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="38"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="39"/>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location filename="../src/devices/DialogoPortaSerial.cpp" line="43"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Acceso</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="10"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Escriba el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="11"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/production/TCF_Login.ui" line="13"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>TCF_MensagensPesagemDesossa</name>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="9"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="41"/>
        <source>&amp;Continuar</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location filename="../src/shell/TCF_MensagensPesagemDesossa.ui" line="49"/>
        <source>Cancela&amp;r</source>
        <translation>Cancela&amp;r</translation>
    </message>
</context>
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="6"/>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Detalles del Pesaje de la Canal</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="19"/>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="23"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="311"/>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="26"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="28"/>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Producto &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="33"/>
        <source>Pesquisar produto</source>
        <translation>Buscar producto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="37"/>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lote&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="42"/>
        <source>Pesquisar lote</source>
        <translation>Buscar lote</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="43"/>
        <source>F11-&amp;Lote</source>
        <translation>F11-&amp;Lote</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="47"/>
        <source>Forma Entrada</source>
        <translation>Forma Entrada</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="55"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="64"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="79"/>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="56"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="57"/>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="58"/>
        <source>Leitor e Balança</source>
        <translation>Lector y Balanza</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="74"/>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="75"/>
        <source>Pesagem Manual</source>
        <translation>Pesaje Manual</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="79"/>
        <source>Liga e desliga a leitura da balança</source>
        <translation>Activa y desactiva la lectura de la balanza</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="80"/>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirma</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="101"/>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="102"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="151"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="103"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="107"/>
        <source>Aguardando Pesagem ...</source>
        <translation>Esperando Pesaje ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="108"/>
        <source>Balança desconectada! Tentando reconectar ...</source>
        <translation>¡Balanza desconectada! Intentando reconectar ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="109"/>
        <source>Banco de dados indisponível - tentando reconectar ...</source>
        <translation>Base de datos no disponible - intentando reconectar ...</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="127"/>
        <source>Tara Carretilha</source>
        <translation>Tara Carretilla</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="129"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="130"/>
        <source>Peças na gancheira</source>
        <translation>Piezas en el gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="131"/>
        <source>Tara Gancheira</source>
        <translation>Tara Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="133"/>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="145"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="156"/>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="147"/>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="158"/>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="160"/>
        <source>Total Tara</source>
        <translation>Total Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="189"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="191"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="193"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="202"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="204"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="212"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="224"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="227"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="227"/>
        <source>Pesquisar pallet ou lote agrupado &lt;F3&gt;</source>
        <translation>Buscar pallet o lote agrupado &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="236"/>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="248"/>
        <source>Mensagem de Leitura</source>
        <translation>Mensaje de Lectura</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="252"/>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="267"/>
        <source>.. Aguarde executando validações</source>
        <translation>.. Espere, ejecutando validaciones</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="293"/>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="298"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="316"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="334"/>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="299"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="317"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="335"/>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="329"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="342"/>
        <source>Rend. %</source>
        <translation>Rdto. %</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="362"/>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roducto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="363"/>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Especie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="364"/>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Tipif.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="365"/>
        <source>F6-&amp;Qual.</source>
        <translation>F6-C&amp;alid.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="366"/>
        <source>F7-Pe&amp;so</source>
        <translation>F7-Pe&amp;so</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="367"/>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="368"/>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="369"/>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Última</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="369"/>
        <source>Estorna última Pesagem</source>
        <translation>Anula el último Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="370"/>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-Et&amp;iq.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="370"/>
        <source>Estornar Etiqueta Lida</source>
        <translation>Anular Etiqueta Leída</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="377"/>
        <source>Informar uma parada da produção</source>
        <translation>Informar una parada de la producción</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="377"/>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Parar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="388"/>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="388"/>
        <source>Configurar a porta do leitor</source>
        <translation>Configurar el puerto del lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="389"/>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="389"/>
        <source>Escolher a porta da impressora de etiquetas</source>
        <translation>Elegir el puerto de la impresora de etiquetas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="390"/>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Retornar Materia Prima</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="390"/>
        <source>Pesar a matéria-prima que volta da linha</source>
        <translation>Pesar la materia prima que vuelve de la línea</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="391"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="391"/>
        <source>Enviar gráficos para a impressora de etiquetas</source>
        <translation>Enviar gráficos a la impresora de etiquetas</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="9"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="10"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="16"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="17"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del elemento seleccionado</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="23"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="24"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="30"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.ui" line="31"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Consult_Form5.cpp" line="21"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_ControleParadaProducao</name>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="6"/>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="107"/>
        <source>Controle Parada Produção</source>
        <translation>Control Parada Producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="27"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Logoff</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="27"/>
        <source>Logoff na aplicação</source>
        <translation>Cerrar la sesión en la aplicación</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="28"/>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="30"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="28"/>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="30"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="38"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="41"/>
        <source>Parado desde</source>
        <translation>Parada desde</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="53"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="59"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="69"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="71"/>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.ui" line="73"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="229"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="236"/>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al registrar la Parada!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="348"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="355"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="364"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el Cierre de Sesión de la Aplicación?</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="9"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="30"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="10"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="16"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="34"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="17"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="23"/>
        <location filename="../src/common/TF_DetailGrid5.ui" line="38"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/common/TF_DetailGrid5.ui" line="24"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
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
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_Erro.ui" line="66"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Impressao2Via</name>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="6"/>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="48"/>
        <source>Impressão Segunda Via </source>
        <translation>Impresión Segunda Vía </translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="10"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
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
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="20"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="22"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="24"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="26"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="28"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="30"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="32"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="34"/>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.ui" line="36"/>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="93"/>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!<byte value="xd"/>Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="146"/>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>¡Motivo de Impresión de 2ª Copia no Encontrado!</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_Impressao2Via.cpp" line="189"/>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>¡Es obligatorio informar el motivo de la 2ª Copia de la Etiqueta!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="6"/>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="38"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="13"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="14"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="20"/>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="21"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="32"/>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="43"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="44"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="45"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.ui" line="52"/>
        <source>Layouts Utilizados</source>
        <translation>Diseños Utilizados</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="51"/>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="52"/>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="55"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF.cpp" line="56"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="6"/>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="38"/>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="13"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.ui" line="14"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="46"/>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="48"/>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="49"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="6"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="46"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ImpressaoEtiquetasMensagem.ui" line="55"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Acceso para Liberación</translation>
    </message>
    <message>
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="53"/>
        <source>A liberação deve ser feita por outro usuário.</source>
        <translation>La liberación debe hacerla otro usuario.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="61"/>
        <source>O usuário %1 não tem permissão de liberação.</source>
        <translation>El usuario %1 no tiene permiso de liberación.</translation>
    </message>
</context>
<context>
    <name>TF_Mensagem</name>
    <message>
        <location filename="../src/shell/TF_Mensagem.ui" line="6"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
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
        <translation>&amp;Sí</translation>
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
        <translation>Mensaje</translation>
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
        <translation>Entrada Producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="9"/>
        <source>Banco de dados indisponível - tentando reconectar ...</source>
        <translation>Base de datos no disponible - intentando reconectar ...</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="16"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="22"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="31"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="38"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="120"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="121"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="40"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="112"/>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="41"/>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="42"/>
        <source>Desativada</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="48"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="53"/>
        <source>Encerrar Ordem</source>
        <translation>Cerrar Orden</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="54"/>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="65"/>
        <source>Observação da ordem de produção</source>
        <translation>Observación de la orden de producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="72"/>
        <source>I&amp;niciar</source>
        <translation>I&amp;niciar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="72"/>
        <source>Iniciar a pesagem da ordem selecionada</source>
        <translation>Iniciar el pesaje de la orden seleccionada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="78"/>
        <source>&amp;Parar</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="78"/>
        <source>Informar uma parada da produção</source>
        <translation>Informar una parada de la producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="82"/>
        <source>&amp;Ritmo</source>
        <translation>&amp;Ritmo</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="82"/>
        <source>Quilos por 15 minutos de cada ordem da linha no dia, com as paradas</source>
        <translation>Kilos por 15 minutos de cada orden de la línea en el día, con las paradas</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="107"/>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="108"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="109"/>
        <source>Descrição OP</source>
        <translation>Descripción OP</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="110"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="111"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="113"/>
        <source>Realizada</source>
        <translation>Realizada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="114"/>
        <source>Und.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="116"/>
        <source>Rend. %</source>
        <translation>Rdto. %</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="118"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="119"/>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="135"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="364"/>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>¡Operación no permitida! Esta Orden de Producción no fue iniciada por el Control de la Producción. </translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="391"/>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>¡Orden Ya Cerrada o Finalizada Automáticamente!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="401"/>
        <source>Atenção!A OP %1 pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation>¡Atención! La OP %1 puede haber sido modificada por otro programa y no está en la situación correcta. Para continuar es necesario actualizar la pantalla.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="415"/>
        <source>Deseja desativar a Entrada da Produção da O.P. %1 ? </source>
        <translation>¿Desea desactivar la Entrada de Producción de la O.P. %1 ? </translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="421"/>
        <source>Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!</source>
        <translation>¡Atención! La O. P. %1 no está iniciada. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalhe.cpp" line="34"/>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="6"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="33"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="10"/>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="12"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="15"/>
        <source>Leitor</source>
        <translation>Lector</translation>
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
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="27"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="31"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="33"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="35"/>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="37"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="39"/>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="41"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="43"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="45"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="47"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="55"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="55"/>
        <source>Configurar o leitor</source>
        <translation>Configurar el lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="58"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="59"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="60"/>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="61"/>
        <source>&amp;Executa Pesquisa</source>
        <translation>&amp;Ejecuta Búsqueda</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="34"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="35"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="230"/>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="238"/>
        <source>A Etiqueta lida pertence à Gancheira %1.<byte value="xd"/>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>La Etiqueta leída pertenece al Gancho %1.<byte value="xd"/>¡Para anular informe la etiqueta del Gancho!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.cpp" line="245"/>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada !</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaImpressao</name>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="6"/>
        <source>Impressão Pesagens Desossa</source>
        <translation>Impresión Pesajes Deshuese</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="10"/>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Tipo de Impresión del Informe</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="12"/>
        <source>&amp;Analítico</source>
        <translation>&amp;Analítico</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="13"/>
        <source>&amp;Sintético (Resumo)</source>
        <translation>&amp;Sintético (Resumen)</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="14"/>
        <source>&amp;Rendimento</source>
        <translation>&amp;Rendimiento</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="18"/>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Agrupar por la Calidad de la Canal</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="31"/>
        <source>Não há nada a ser impresso!!!</source>
        <translation>¡¡¡No hay nada para imprimir!!!</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="58"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossaImpressao.cpp" line="67"/>
        <source>Exportar o relatório</source>
        <translation>Exportar el informe</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="6"/>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="39"/>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="10"/>
        <source>Resumo</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="12"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="13"/>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="14"/>
        <source>Restantes</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="23"/>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="24"/>
        <source>Etiqueta Manual</source>
        <translation>Etiqueta Manual</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="35"/>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="36"/>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="6"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="48"/>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Pesaje de Retorno de Materia Prima</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="12"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="14"/>
        <source>Produto</source>
        <translation>Producto</translation>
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
        <translation>Buscar Producto &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="18"/>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Etiqueta:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="20"/>
        <source>Pesquisar Etiqueta &lt;F3&gt;</source>
        <translation>Buscar Etiqueta &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="21"/>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="23"/>
        <source>Data Validade:</source>
        <translation>Fecha Vencimiento:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="25"/>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="32"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="34"/>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tara &lt;F8&gt;:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="36"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="38"/>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="50"/>
        <source>Pesagem Desativada</source>
        <translation>Pesaje Desactivado</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="51"/>
        <source>Aguardando Pesagem...</source>
        <translation>Esperando Pesaje...</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="55"/>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirma</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="56"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="63"/>
        <source>Pesagem Retorno Produção</source>
        <translation>Pesaje Retorno Producción</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="69"/>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Anulación</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="69"/>
        <source>Estorna última Pesagem</source>
        <translation>Anula el último Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="70"/>
        <source>F10-2ª Via</source>
        <translation>F10-2ª Copia</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.ui" line="70"/>
        <source>Imprimir Segunda Via Etiqueta Garrão</source>
        <translation>Imprimir Segunda Copia de la Etiqueta de Garrón</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="6"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="45"/>
        <source>Estorno Pesagem</source>
        <translation>Anulación Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="12"/>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="14"/>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="15"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="23"/>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Último Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="24"/>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="32"/>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="64"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="34"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="34"/>
        <source>Pesquisar a etiqueta</source>
        <translation>Buscar la etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="39"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="41"/>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="43"/>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="45"/>
        <source>Data Validade:</source>
        <translation>Fecha Vencimiento:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="47"/>
        <source>Peças Etiqueta:</source>
        <translation>Piezas Etiqueta:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="49"/>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="57"/>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Con&amp;figurar</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="57"/>
        <source>Configurar o leitor</source>
        <translation>Configurar el lector</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="60"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="61"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="62"/>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.ui" line="63"/>
        <source>Última Pesagem</source>
        <translation>Último Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="46"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="47"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.ui" line="6"/>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.cpp" line="19"/>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PesagemQuarteioImpressora.ui" line="10"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="9"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="25"/>
        <source>&amp;Pesquisar:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="39"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="40"/>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="116"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="46"/>
        <source>C&amp;oluna:</source>
        <translation>C&amp;olumna:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="57"/>
        <source>Op&amp;erador:</source>
        <translation>Op&amp;erador:</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="64"/>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="65"/>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="66"/>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="80"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="86"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/common/TF_PesquisaGlobal5.ui" line="91"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="6"/>
        <location filename="../src/labels/TF_PortaImpressao.cpp" line="18"/>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="13"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="14"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.ui" line="23"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../src/labels/TF_PortaImpressao.cpp" line="47"/>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>No fue posible grabar el puerto de impresión en %1.</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="6"/>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="17"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="17"/>
        <source>Imprimir o relatório (Ctrl+P)</source>
        <translation>Imprimir el informe (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="18"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="19"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="20"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="21"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="22"/>
        <source>Última página</source>
        <translation>Última página</translation>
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
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="28"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="29"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="40"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.ui" line="40"/>
        <source>Fechar a janela (Esc)</source>
        <translation>Cerrar la ventana (Esc)</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Preview.cpp" line="118"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="9"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="10"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="16"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="17"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="23"/>
        <source>&amp;Configura</source>
        <translation>&amp;Configura</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="24"/>
        <source>Configurar a impressora</source>
        <translation>Configurar la impresora</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="30"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="31"/>
        <source>Exportar o relatório em PDF</source>
        <translation>Exportar el informe en PDF</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="38"/>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="18"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="19"/>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="9"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="22"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.ui" line="23"/>
        <source>Imprimir a relação das inconsistências</source>
        <translation>Imprimir la relación de las inconsistencias</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="26"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="27"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="63"/>
        <source>Nenhuma impressora padrão está instalada neste computador.</source>
        <translation>Ninguna impresora predeterminada está instalada en esta computadora.</translation>
    </message>
    <message>
        <location filename="../src/shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>No fue posible imprimir el informe.</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <location filename="../src/labels/TF_QuarteioImpressora.cpp" line="12"/>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
</context>
<context>
    <name>TF_RitmoLinha</name>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.ui" line="6"/>
        <source>Ritmo da Linha</source>
        <translation>Ritmo de la Línea</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.ui" line="13"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="46"/>
        <source>%1 em %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="67"/>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="77"/>
        <source>kg por 15 minutos</source>
        <translation>kg por 15 minutos</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="101"/>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <location filename="../src/production/ritmo/TF_RitmoLinha.cpp" line="125"/>
        <source>Nenhuma pesagem no dia</source>
        <translation>Ningún pesaje en el día</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/common/TF_Single_Form5.ui" line="9"/>
        <location filename="../src/common/TF_Single_Form5.ui" line="16"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Single_Form5.ui" line="10"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="6"/>
        <location filename="../src/production/TF_VerificaSenha.cpp" line="18"/>
        <source>Login</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="10"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Escriba el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="11"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.ui" line="13"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/production/TF_VerificaSenha.cpp" line="65"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden !</translation>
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
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/common/TFilter5.ui" line="16"/>
        <location filename="../src/common/TFilter5.ui" line="23"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/common/TFilter5.ui" line="17"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TextoBanco</name>
    <message>
        <location filename="../src/db/Database.cpp" line="23"/>
        <source>Conexão com o banco de dados perdida</source>
        <translation>Conexión con la base de datos perdida</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="116"/>
        <source>Banco de dados &quot;%1&quot; não encontrado</source>
        <translation>Base de datos &quot;%1&quot; no encontrada</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="233"/>
        <source>Banco de dados &quot;%1&quot; não está conectado</source>
        <translation>La base de datos &quot;%1&quot; no está conectada</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="283"/>
        <source>Já existe uma transação aberta no banco de dados &quot;%1&quot;</source>
        <translation>Ya existe una transacción abierta en la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="333"/>
        <location filename="../src/db/Database.cpp" line="390"/>
        <source>Não há transação aberta no banco de dados &quot;%1&quot;</source>
        <translation>No hay transacción abierta en la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/db/Database.cpp" line="355"/>
        <source>A transação foi desfeita pelo banco de dados: nada foi gravado</source>
        <translation>La transacción fue deshecha por la base de datos: no se grabó nada</translation>
    </message>
    <message>
        <location filename="../src/db/Query.cpp" line="126"/>
        <source>Parâmetro &quot;%1&quot; sem valor</source>
        <translation>Parámetro &quot;%1&quot; sin valor</translation>
    </message>
    <message>
        <location filename="../src/db/Query.cpp" line="263"/>
        <source>Campo &quot;%1&quot; não encontrado</source>
        <translation>Campo &quot;%1&quot; no encontrado</translation>
    </message>
    <message>
        <location filename="../src/shell/Modulo.cpp" line="99"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la de la computadora local.</translation>
    </message>
    <message>
        <location filename="../src/shell/RotinasBanco.cpp" line="51"/>
        <source>Sequence %1 não existe!</source>
        <translation>¡La Sequence %1 no existe!</translation>
    </message>
    <message>
        <location filename="../src/shell/RotinasBanco.cpp" line="185"/>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>TextoComum</name>
    <message>
        <location filename="../src/common/GuardaEventos.cpp" line="27"/>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../src/common/ImpressoraRelatorio.cpp" line="68"/>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>No fue posible imprimir el informe.</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="41"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="41"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="42"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/common/Interacao.cpp" line="42"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="11"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="38"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="39"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="41"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="42"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="43"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="44"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="45"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="47"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="58"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/shell/RelatorioInconsistencias.cpp" line="59"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TextoDispositivos</name>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="57"/>
        <source>Porta serial não informada.</source>
        <translation>Puerto serie no informado.</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="71"/>
        <source>Não foi possível abrir a porta %1 (%2): %3</source>
        <translation>No fue posible abrir el puerto %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="125"/>
        <source>A porta %1 (%2) falhou: %3</source>
        <translation>El puerto %1 (%2) falló: %3</translation>
    </message>
    <message>
        <location filename="../src/devices/PortaSerial.cpp" line="157"/>
        <location filename="../src/devices/PortaSerial.cpp" line="166"/>
        <source>A porta %1 não está aberta.</source>
        <translation>El puerto %1 no está abierto.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="28"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="33"/>
        <source>%1 &quot;%2&quot; não existe ou está indisponível.</source>
        <translation>%1 &quot;%2&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="38"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.<byte value="xd"/>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="148"/>
        <location filename="../src/devices/RotinasPortas.cpp" line="188"/>
        <source>Porta de Comunicação parametrizada</source>
        <translation>Puerto de Comunicación configurado</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="170"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="206"/>
        <source>Leitor Serial parametrizado</source>
        <translation>Lector Serie configurado</translation>
    </message>
    <message>
        <location filename="../src/devices/RotinasPortas.cpp" line="319"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡¡Verifique si la Balanza está encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
</context>
<context>
    <name>TextoEtiquetas</name>
    <message>
        <location filename="../src/labels/ArquivoEtiqueta.cpp" line="26"/>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="269"/>
        <source>Operação abortada</source>
        <translation>Operación abortada</translation>
    </message>
    <message>
        <location filename="../src/labels/EnvioGrf.cpp" line="24"/>
        <source>Arquivo GRF (%1) não localizado</source>
        <translation>Archivo GRF (%1) no encontrado</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="48"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Diseño Informado(%1)!</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="52"/>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="255"/>
        <source>Total parametros: </source>
        <translation>Total parámetros: </translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="276"/>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Diseño (%1) ! Parámetros: </translation>
    </message>
    <message>
        <location filename="../src/labels/GeraEtiquetaTesteira.cpp" line="294"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error al Imprimir la Etiqueta. ¡Verifique el Diseño de Impresión !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="39"/>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del Diseño de Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="43"/>
        <source>A resolução da impressora do terminal (%1) não é 1 (203 dpi), 2 (300 dpi) nem 3 (600 dpi): o Layout Etiqueta (%2) não foi impresso. Por favor verifique.</source>
        <translation>La resolución de la impresora del terminal (%1) no es 1 (203 dpi), 2 (300 dpi) ni 3 (600 dpi): el Layout de Etiqueta (%2) no se imprimió. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="52"/>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Diseño de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="138"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Diseño de Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/labels/LayoutZPL.cpp" line="140"/>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="7"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="8"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es Necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="9"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es Necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="10"/>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="11"/>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLO: Acceso Denegado. Archivo %1</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="12"/>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="15"/>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLO: %1. Archivo %2</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="17"/>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="18"/>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="21"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallos, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensGraficos.h" line="23"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="9"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="13"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="15"/>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="16"/>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="18"/>
        <source>Etiqueta vazia: nada foi enviado para a impressora !</source>
        <translation>Etiqueta vacía: no se envió nada a la impresora !</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="21"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al acceder al archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="25"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al leer el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/MensagensImpressora.h" line="29"/>
        <source>Problemas ao gravar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al grabar el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../src/labels/NumeroCaixa.cpp" line="37"/>
        <source>Número da caixa não gerado! Verifique o código de fábrica da linha de produção e os parâmetros do número da etiqueta.</source>
        <translation>¡Número de caja no generado! Verifique el código de fábrica de la línea de producción y los parámetros del número de etiqueta.</translation>
    </message>
    <message>
        <location filename="../src/labels/NumeroCaixa.cpp" line="48"/>
        <source>Código de fábrica &apos;%1&apos; não é um número</source>
        <translation>El código de fábrica &apos;%1&apos; no es un número</translation>
    </message>
    <message>
        <location filename="../src/labels/ParametrosEtiqueta.cpp" line="69"/>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención Problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
</context>
<context>
    <name>TextoPesagem</name>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="185"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="354"/>
        <source>É Necessário informar o produto!</source>
        <translation>¡Es Necesario informar el producto!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="358"/>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>¡El producto no tiene tara de balancín registrada!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/BalancasTela.cpp" line="488"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="39"/>
        <source>Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Producto con fecha de validez vencida (%1) dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="40"/>
        <source>Operação não permitida! Produto com data validade vencida (%1)! Verifique!</source>
        <translation>¡Operación no permitida! ¡Producto con fecha de validez vencida (%1)! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="54"/>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el proceso de Bloqueo de Producción dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="73"/>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: &quot;%1&quot;.<byte value="xd"/> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation>¡Operación no Permitida! La Etiqueta se Encuentra en el Almacén de Devolución: &quot;%1&quot;.<byte value="xd"/> ¡Es Necesario Finalizar el Control de Calidad para Transferir esta Etiqueta al Almacén de Producción!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="86"/>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen &quot;Devolución&quot; y la misma se encuentra abierta! ¡Es necesario concluir la Devolución para efectuar la salida de esta etiqueta!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="99"/>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !</source>
        <translation>¡Operación no permitida! ¡El rastreo de la Orden de Producción difiere del rastreo de la etiqueta Leída ( %1 ) !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="119"/>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operación no permitida.<byte value="xd"/> ¡La Etiqueta leída pertenece al Gancho %1 !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="131"/>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>¡Esta etiqueta de cuarteo solo puede leerse en la opción Lector/Balanza!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="151"/>
        <source>Não é permitido gravar o SIF %1!<byte value="xd"/>O lote de Matéria-Prima %2, da Ordem de Produção %3 pertence ao SIF %4!</source>
        <translation>¡No está permitido grabar el SIF %1!<byte value="xd"/>¡El lote de Materia Prima %2, de la Orden de Producción %3 pertenece al SIF %4!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="154"/>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>¡Etiqueta ya leída en el Deshuese!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="191"/>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>Esta etiqueta no tiene entrada de Recepción Física y la materia prima está con la Recepción ( %1) </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="193"/>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>Esta etiqueta tiene entrada de Recepción Física (%1) y la materia prima Informada está con la ( %2) </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="218"/>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de Barras Inválido!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="230"/>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="267"/>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>¡La Etiqueta leída no fue encontrada en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="279"/>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>¡Atención, el peso del producto no puede ser menor o igual a cero! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="288"/>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>¡Operación no Permitida! La Cantidad de Piezas de la Etiqueta es mayor que la Cantidad Máxima Configurada en los Parámetros de Producción.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="295"/>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="123"/>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="67"/>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="319"/>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en ninguna de las OP Activas! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="327"/>
        <source>Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo sobra de produção!</source>
        <translation>¡Operación no permitida! ¡En la OP %1 se indicó que la Materia Prima %2 debe ser del tipo sobrante de producción!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="333"/>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que a Materia-Prima %2 deve ser de produção normal!</source>
        <translation>¡Operación no permitida! ¡La etiqueta leída es de sobrante de producción y en la OP %1 se indicó que la Materia Prima %2 debe ser de producción normal!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConferenciaCaixa.cpp" line="376"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="99"/>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="455"/>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>¡Fecha de Faena leída(%1) diferente de la Materia Prima Informada en la OP!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="51"/>
        <source>Não é possível confirmar a pesagem! %1</source>
        <translation>¡No es posible confirmar el pesaje! %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="62"/>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es Necesario abrir el pesaje! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="108"/>
        <source>É necessário informar o Lote!!!</source>
        <translation>¡¡¡Es necesario informar el Lote!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="115"/>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lote Inexistente o no permitido para el usuario o Especie de Ganado. ¡¡¡Revisar el Registro de Lotes!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="242"/>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="244"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConfirmacaoPesagem.cpp" line="261"/>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>¡No es posible iniciar/anular el pesaje! <byte value="xd"/>¡No existe Orden de Producción Tendal activa  para la empresa %1 !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="40"/>
        <source>O Peso deve ser maior que zero!</source>
        <translation>¡El Peso debe ser mayor que cero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="41"/>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>¡El Peso de la Etiqueta informada es menor que el peso informado en el pesaje!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ConsumoAgrupado.cpp" line="89"/>
        <source>Falha na geração da nova pesagem!</source>
        <translation>¡Fallo al generar el nuevo pesaje!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="66"/>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="86"/>
        <source>Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta gancheira.<byte value="xd"/>Deseja continuar?</source>
        <translation>Esta etiqueta está en el gancho %1. Se anularán todas las etiquetas de este gancho.<byte value="xd"/>¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="209"/>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>¡Etiqueta de Gancho no encontrada en este Pesaje !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstornoPesagem.cpp" line="297"/>
        <source>Operação não permitida! Esta pesagem já foi estornada ou alterada em outro terminal. Leia a etiqueta novamente!</source>
        <translation>¡Operación no permitida! Este pesaje ya fue anulado o modificado en otro terminal. ¡Lea la etiqueta nuevamente!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="108"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="54"/>
        <source>Etiqueta inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="142"/>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Para leer la etiqueta de Trazabilidad es necesario informar la forma de entrada &quot;Lector y Balanza&quot;!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="148"/>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>¡Código de Barras Inválido!<byte value="xd"/>¡El CodBar debe tener 16 posiciones!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="154"/>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>¡Código de Barras con Origen (%1) Inválido!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="158"/>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>¡Código de Barras con Media Canal (%1) Inválida!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="165"/>
        <source>A Etiqueta já foi lida!</source>
        <translation>¡La Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="169"/>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>¡Registro de Faena(%1) Inválido!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="174"/>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya Leída!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="225"/>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>¡Registro de Faena (%1) no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="241"/>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="252"/>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Esta etiqueta pertenece a la faena del &quot;%1&quot;, diferente de la fecha de faena informada en el lote &quot;%2&quot;!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="286"/>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!<byte value="xd"/>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>¡Ya fueron leídas todas las %1 etiquetas informadas en el Gancho!<byte value="xd"/>Pese el Producto o aumente la cantidad de Piezas del Gancho.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="319"/>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡No se generó Cuarteo para esta Etiqueta!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="377"/>
        <source>Lote Informado não permitido para o usuário ou Espécie de Gado código %1. Checar Cadastro de permissões do Lote e Espécies de Gado!!!</source>
        <translation>Lote Informado no permitido para el usuario o Especie de Ganado código %1. ¡¡¡Revisar el Registro de permisos del Lote y Especies de Ganado!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="400"/>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>¡Etiqueta de Gancho no Encontrada en el Sistema! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="405"/>
        <source>Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! </source>
        <translation>¡La Etiqueta del Gancho ya fue desmontada el %1 por el usuario %2! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasGancheira.cpp" line="413"/>
        <source>A Gancheira %1 não possui caixas para pesar! </source>
        <translation>¡El Gancho %1 no tiene cajas para pesar! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="84"/>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>¡¡¡Es necesario configurar el Diseño de Etiqueta en el Registro de Línea de Producción!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="86"/>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="102"/>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EtiquetasTela.cpp" line="100"/>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>¡¡¡Es necesario configurar el Diseño de Etiqueta en el registro Destino de la Faena!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeitorTela.cpp" line="142"/>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Entrada del Deshuese - Código de Barras</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeitorTela.cpp" line="143"/>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="208"/>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>¡Operación no permitida! ¡Producto no configurado para utilizar el movimiento de producción con Etiqueta!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="250"/>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!</source>
        <translation>¡Lectura de Etiqueta desactivada en la Orden de Producción (%1) para esta Materia Prima!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="269"/>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="246"/>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="272"/>
        <source>A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! </source>
        <translation>¡La Orden de Producción %1 no fue iniciada por el Control de Producción! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="306"/>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>¡Es Necesario informar la Forma de Entrada Lector para la lectura de Etiqueta de Gancho! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="315"/>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>¡Es Necesario informar la Forma de Entrada Lector y Balanza para la lectura de Productos Agrupados por Lote! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="339"/>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="63"/>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>¡Etiqueta no encontrada en el stock!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="395"/>
        <source>Etiqueta Inválida!</source>
        <translation>¡Etiqueta Inválida!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraEtiqueta.cpp" line="418"/>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2</source>
        <translation>¡La Etiqueta no pertenece al producto seleccionado! Etiqueta del producto %1 - %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="176"/>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es Necesario informar la Forma de Entrada Lector para la lectura de Pallet! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="183"/>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>¡No se encontró el Pallet %1, verifique si el mismo fue desmontado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="247"/>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>¡Es Necesario Marcar Ignorar Pesaje en la Materia Prima de la O.P, para la lectura de Pallet! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/LeituraPallet.cpp" line="267"/>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>El(los) Producto(s) %1 no pertenece(n) a la Familia %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="42"/>
        <source>. É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="44"/>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar la IP de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="46"/>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto del Lector en Parámetros de Producción!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="80"/>
        <source>Terminal: %1%2</source>
        <translation>Terminal: %1%2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/ModosEntrada.cpp" line="255"/>
        <source>Não é possível abrir Pesagem! %1</source>
        <translation>¡No es posible abrir el pesaje! %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="40"/>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido</source>
        <translation>&apos;%1&apos; no es un valor de punto flotante válido</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="287"/>
        <source>O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!</source>
        <translation>¡El Producto %1 no está registrado como Materia Prima en la OP %2! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="299"/>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en la OP %1! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="305"/>
        <source>Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!</source>
        <translation>¡Este Producto no pertenece a la Familia %1 o no es el producto seleccionado en la Orden de Producción!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="404"/>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>¡Este Lote no pertenece a la Familia %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="486"/>
        <source>Aguardando Pesagem</source>
        <translation>Esperando Pesaje</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/OrdemLoteProduto.cpp" line="541"/>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima %1</source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima %1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="156"/>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>¡Atención! Es necesario informar el producto. </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="235"/>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="261"/>
        <source>Pallet não Encontrado!</source>
        <translation>¡Pallet no Encontrado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PalletLoteAgrupado.cpp" line="239"/>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>No Existe(n) más Etiqueta(s) para ser leída(s) en esta O.P. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="164"/>
        <source>O produto %1 - %2 não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>¡El producto %1 - %2 no pertenece a la familia del Trasero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="165"/>
        <source>O produto %1 - %2 não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>¡El producto %1 - %2 no pertenece a la familia de la PA!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="166"/>
        <source>O produto %1 - %2 não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation>¡El producto %1 - %2 no pertenece a la familia del Delantero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="196"/>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>¡Producto no permitido porque no pertenece a la Familia %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="344"/>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>¡El valor de la tara del producto no puede ser menor que cero! ¡Verifique en el registro del producto los embalajes registrados, embalaje individual y colectivo!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PecasConfirmacao.cpp" line="403"/>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>¡¡Esta etiqueta ya fue expedida en el sistema!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/PrimeiraEtapaLeitura.cpp" line="128"/>
        <source>O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3</source>
        <translation>El Lote (%1) Secuencia ( %2 ) de este Producto no está registrado en la Materia Prima de la OP %3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RegrasConfirmacao.cpp" line="60"/>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>¡¡¡Peso Inválido !!! %1 por encima del peso máximo %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RegrasConfirmacao.cpp" line="61"/>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>¡¡¡Peso Inválido !!! %1 por debajo del peso mínimo %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="204"/>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!<byte value="xd"/>Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !<byte value="xd"/>Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>¡La etiqueta leída no fue generada por el pesaje de Cuarteo!<byte value="xd"/>¡No es posible obtener los datos necesarios para validar las exigencias del destino informado en los Ítems de la Orden de Venta de esta O.P. !<byte value="xd"/>¡Esta etiqueta no puede leerse en esta O.P.!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="239"/>
        <source>Operação não permitida!<byte value="xd"/>Esta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Esta canal pertenece a un lote desclasificado para el Mercado de Destino %1!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="256"/>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.<byte value="xd"/>Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>No están configuradas las procedencias del Mercado Destino Informado en los Ítems de esta Orden de Producción.<byte value="xd"/>¡¡¡Acceda al registro de &quot;Destino Faena&quot; e informe las procedencias permitidas!!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="263"/>
        <source>O Mercado Destino &quot;%1&quot; - %2 da O.V. não permite carcaças habilitada para &quot;%3&quot; - %4</source>
        <translation>El Mercado Destino &quot;%1&quot; - %2 de la O.V. no permite canales habilitadas para &quot;%3&quot; - %4</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="275"/>
        <source>O Mercado Destino &quot;%1&quot; da O.V. não permite a Classificação Chile &quot;%2&quot;</source>
        <translation>El Mercado Destino &quot;%1&quot; de la O.V. no permite la Clasificación Chile &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="289"/>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>¡Operación no Permitida! Es necesario informar la Fecha de Faena para la Orden de Producción en la Pestaña &quot;Lote Materia Prima&quot;.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="296"/>
        <source>E o destino informado na Ordem de Venda exige que essas datas sejam iguais!</source>
        <translation>¡Y el destino informado en la Orden de Venta exige que esas fechas sean iguales!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="297"/>
        <source>E o destino M.I. exige que essas datas sejam iguais!</source>
        <translation>¡Y el destino M.I. exige que esas fechas sean iguales!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="298"/>
        <source>A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). <byte value="xd"/>%3</source>
        <translation>La fecha de faena de la orden de producción (%1) no es la misma de la faena de la canal (%2). <byte value="xd"/>%3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="312"/>
        <source>PH não informado para esta Carcaça!<byte value="xd"/>Data Abate: %1<byte value="xd"/>Sequência: %2</source>
        <translation>¡PH no informado para esta Canal!<byte value="xd"/>Fecha Faena: %1<byte value="xd"/>Secuencia: %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="321"/>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>¡¡La Canal pertenece a una Cámara que NO está marcada como Madurada en la Digitación de PH!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="325"/>
        <source>A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. <byte value="xd"/>E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>El tiempo de maduración - %1 hora(s) -  es mayor que el intervalo entre el cierre y la apertura de la cámara (%2) - %3 hora(s) -. <byte value="xd"/>Y el destino informado en la Orden de Venta exige que sea mayor o igual.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="341"/>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. <byte value="xd"/>E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como &quot;EX&quot; - Exportable en la Digitación de PH. <byte value="xd"/>Y el destino informado en la Orden de Venta exige que el PH sea verificado.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="345"/>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. <byte value="xd"/>E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como &quot;EX&quot; o &quot;NR&quot; - Exportable o No Exportable en la Digitación de PH. <byte value="xd"/>Y el destino informado en la Orden de Venta exige que el PH sea verificado.!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="357"/>
        <source>Esta carcaça não está classificada por PH!<byte value="xd"/>PH Carcaça = %1<byte value="xd"/>PH Mercado Destino = %2 a %3</source>
        <translation>¡Esta canal no está clasificada por PH!<byte value="xd"/>PH Canal = %1<byte value="xd"/>PH Mercado Destino = %2 a %3</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="382"/>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1<byte value="xd"/>Motivo(s) :%2</source>
        <translation>¡Operación no Permitida! La Canal fue Desclasificada para el Mercado de Destino %1<byte value="xd"/>Motivo(s) :%2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="395"/>
        <source>Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;%3 à %4&quot;. <byte value="xd"/>O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>Esta canal tiene una cronología(%1 - %2) no válida para el Destino de la Orden de Venta que prevé Cronología de &quot;%3 a %4&quot;. <byte value="xd"/>¡¡El destino informado en la Orden de Venta exige que la Cronología sea válida!!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="507"/>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>¡Ninguna Procedencia permitida para esta Orden de Producción! Por favor, verifique.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/RequisitosDestino.cpp" line="509"/>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;%1&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!</source>
        <translation>¡No es posible hacer la Entrada de esta MP, su procedencia es &quot;%1&quot; y no está permitida para esta Orden de Producción! Procedencias permitidas: (%2)!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="164"/>
        <source>Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!<byte value="xd"/>Cancele a operação ou complete a leitura!</source>
        <translation>Fueron leídas %1 etiquetas. ¡Pero se informaron %2 piezas en el gancho!<byte value="xd"/>¡Cancele la operación o complete la lectura!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.cpp" line="194"/>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>¡Usted debe confirmar en el botón &quot;OK&quot; o cancelar el proceso en el botón &quot;Cancela&quot; para salir de esta pantalla!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="414"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="415"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="416"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="417"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="418"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="419"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="420"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.cpp" line="421"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="33"/>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Etiqueta Trazabilidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="34"/>
        <source>Etiqueta Reprocesso</source>
        <translation>Etiqueta Reproceso</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="35"/>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara de la carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="36"/>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara del gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="39"/>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual de acuerdo con el producto informado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="41"/>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="42"/>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la Carretilla fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TarasTotais.h" line="45"/>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!<byte value="xd"/>Termine esse processo para poder alterar a gancheira!</source>
        <translation>¡Está iniciada la lectura de Etiquetas de Trazabilidad!<byte value="xd"/>¡Termine ese proceso para poder cambiar el gancho!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="42"/>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>¡Operación no Permitida! ¡Orden de Producción ya concluida! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="47"/>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>¡Operación no Permitida! ¡Realice la lectura de la etiqueta antes de realizar el pesaje! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="57"/>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>¡Es necesario informar el código de barras de trazabilidad para la forma de entrada Lector/Balanza!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="62"/>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>¡Es necesario informar la forma de entrada Lector/Balanza para leer una etiqueta de terceros con producto compuesto!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="76"/>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>¡Informe la &quot;Forma de Entrada&quot; para continuar !</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="102"/>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>¡Operación no Permitida! ¡Cantidad de piezas agotada! </translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="139"/>
        <source>Informe o peso da caixa!</source>
        <translation>¡Informe el peso de la caja!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="151"/>
        <source>Confirma o peso %1 kg?</source>
        <translation>¿Confirma el peso %1 kg?</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="245"/>
        <source>Produto não permitido!<byte value="xd"/>O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à recepção [%3] e este produto não foi recepcionado!</source>
        <translation>¡Producto no permitido!<byte value="xd"/>¡El lote de materia prima %1 de la Orden de Producción %2 está relacionado con la recepción [%3] y este producto no fue recibido!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/VerificacoesConfirmacao.cpp" line="268"/>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>El Producto %1 no pertenece a la Familia %2</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="164"/>
        <source>Atenção! A pesagem não foi gravada, mas estas etiquetas já foram impressas. Retire-as das caixas:<byte value="xd"/>%1</source>
        <translation>¡Atención! El pesaje no fue grabado, pero estas etiquetas ya fueron impresas. Retírelas de las cajas:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="138"/>
        <source>Atenção! A conexão com o banco de dados caiu durante a gravação e não foi possível saber se ela foi gravada. Confira na lista de pesagens antes de pesar de novo.</source>
        <translation>¡Atención! La conexión con la base de datos se cayó durante la grabación y no fue posible saber si se grabó. Verifique en la lista de pesajes antes de pesar de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="129"/>
        <source>Etiquetas impressas:<byte value="xd"/>%1</source>
        <translation>Etiquetas impresas:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="189"/>
        <source>A gravação anterior, que ficou sem resposta do banco de dados, está gravada. Nada foi gravado agora: confira na lista de pesagens.</source>
        <translation>La grabación anterior, que quedó sin respuesta de la base de datos, está grabada. No se grabó nada ahora: verifique la lista de pesajes.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="408"/>
        <source>A transação foi desfeita: nada foi gravado</source>
        <translation>La transacción fue deshecha: no se grabó nada</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/UnidadePesagem.cpp" line="419"/>
        <source>etiqueta sem código de barras</source>
        <translation>etiqueta sin código de barras</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="38"/>
        <source>Impressora com a cabeça aberta!</source>
        <translation>¡Impresora con el cabezal abierto!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="39"/>
        <source>Impressora sem papel!</source>
        <translation>¡Impresora sin papel!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="40"/>
        <source>Impressora sem ribbon!</source>
        <translation>¡Impresora sin cinta!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="41"/>
        <source>Impressora pausada!</source>
        <translation>¡Impresora en pausa!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="42"/>
        <source>Impressora com o buffer cheio!</source>
        <translation>¡Impresora con el búfer lleno!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/EstadoImpressoraTela.cpp" line="43"/>
        <source>Impressora não responde!</source>
        <translation>¡La impresora no responde!</translation>
    </message>
</context>
<context>
    <name>TextoProducao</name>
    <message>
        <location filename="../src/production/ListaPesagemDesossa.cpp" line="108"/>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>¡La fecha de la orden no puede ser mayor que la actual !</translation>
    </message>
    <message>
        <location filename="../src/production/ListaPesagemDesossa.cpp" line="115"/>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário %1.<byte value="xd"/> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>Ningún &quot;Local de Producción&quot; registrado para el usuario %1.<byte value="xd"/> ¡Informe el Local de Producción en los Parámetros para continuar !</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="63"/>
        <source>Ordem de Produção: </source>
        <translation>Orden de Producción: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="64"/>
        <source>Procedência: </source>
        <translation>Procedencia: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="65"/>
        <source>Data: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="67"/>
        <source>Placa: </source>
        <translation>Placa: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="68"/>
        <source>Total Estimado: </source>
        <translation>Total Estimado: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="69"/>
        <source>N. Certificado: </source>
        <translation>N. Certificado: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="79"/>
        <source>Zenta - Entrada Produção Desossa</source>
        <translation>Zenta - Entrada Producción Deshuese</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="81"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="92"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="163"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="210"/>
        <source>%1 Peças</source>
        <translation>%1 Piezas</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="109"/>
        <source>Resumo de Pesagem para Desossa - </source>
        <translation>Resumen de Pesaje para Deshuese - </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="120"/>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="126"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="187"/>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="129"/>
        <source>Total da Espécie: </source>
        <translation>Total de la Especie: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="135"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="194"/>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="142"/>
        <source>Total do Produto: </source>
        <translation>Total del Producto: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="144"/>
        <source>Tara Média </source>
        <translation>Tara Media </translation>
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
        <translation>Calidad: </translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="167"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="265"/>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="175"/>
        <source>Sintético</source>
        <translation>Sintético</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="189"/>
        <source>Total Espécie:</source>
        <translation>Total Especie:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="199"/>
        <source>Total Produto:</source>
        <translation>Total Producto:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="213"/>
        <source>Total Geral:</source>
        <translation>Total General:</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="241"/>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="247"/>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="245"/>
        <source>Lote da matéria-prima</source>
        <translation>Lote de la materia prima</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="245"/>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="246"/>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="246"/>
        <source>Consumido (Kg)</source>
        <translation>Consumido (Kg)</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="247"/>
        <source>Produzido (Kg)</source>
        <translation>Producido (Kg)</translation>
    </message>
    <message>
        <location filename="../src/production/RelatorioPesagemDesossa.cpp" line="255"/>
        <source>Sem matéria-prima</source>
        <translation>Sin materia prima</translation>
    </message>
</context>
<context>
    <name>TextoRetorno</name>
    <message>
        <location filename="../src/production/retorno/DispositivosRetorno.cpp" line="122"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="100"/>
        <source><byte value="xd"/>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation><byte value="xd"/>¡Etiqueta inválida, o no Efectuada la Entrada en el Deshuese!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="108"/>
        <source>Atenção! <byte value="xd"/>A Ordem de Produção %1 Linha: %2 Data: %3<byte value="xd"/> , não esta ativa no Controle de Produção!</source>
        <translation>¡Atención! <byte value="xd"/>La Orden de Producción %1 Línea: %2 Fecha: %3<byte value="xd"/> , ¡no está activa en el Control de Producción!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="116"/>
        <source><byte value="xd"/>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation><byte value="xd"/>¡No se encontró la Orden de Producción para la Etiqueta Leída!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/EtiquetaRetorno.cpp" line="134"/>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="46"/>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es Necesario abrir el pesaje! </translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="69"/>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>¡El Valor de la Tara (%1) no puede ser menor que cero!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="73"/>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="79"/>
        <source>É necessário informar o Código de Barras!</source>
        <translation>¡Es necesario informar el Código de Barras!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="75"/>
        <source>É necessário informar o Código do Produto!</source>
        <translation>¡Es necesario informar el Código del Producto!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="77"/>
        <source>Peso Zerado(0)!<byte value="xd"/>Peso Inválido!!</source>
        <translation>¡Peso en Cero(0)!<byte value="xd"/>¡¡Peso Inválido!!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="96"/>
        <source>Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! </source>
        <translation>¡Atención! El Peso de la Etiqueta Leída: %1 es Menor que el Peso de Retorno: %2 ! </translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="212"/>
        <source>Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso</source>
        <translation>Etiqueta : %1. Peso Neto: %2, Grabada con Éxito</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/GravacaoRetorno.cpp" line="285"/>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda copia de etiqueta! ¡Verifique los permisos en el registro de empleados!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="60"/>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="61"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="62"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="63"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="64"/>
        <source>Peso Retornado</source>
        <translation>Peso Devuelto</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="65"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="215"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="216"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="217"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetorno.cpp" line="283"/>
        <source>Produto não Localizado!</source>
        <translation>¡Producto no Encontrado!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="204"/>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>¡Número de Etiqueta inexistente o no fue leída en la Verificación de Faena !</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="308"/>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>¡Operación no permitida! ¡Etiqueta no informada!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="328"/>
        <source>Operação não permitida! Este retorno já foi estornado em outro terminal!</source>
        <translation>¡Operación no permitida! ¡Este retorno ya fue anulado en otro terminal!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="337"/>
        <source>Operação não permitida! Esta Etiqueta já foi baixada no estoque!</source>
        <translation>¡Operación no permitida! ¡Esta Etiqueta ya fue dada de baja en el stock!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="341"/>
        <source>Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!</source>
        <translation>¡Operación no permitida! ¡Esta Etiqueta fue Cancelada o Utilizada en la Entrada del Deshuese!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TF_PesagemDesossaRetornoEstorno.cpp" line="358"/>
        <source>Estorno realizado com sucesso!</source>
        <translation>¡Anulación realizada con éxito!</translation>
    </message>
    <message>
        <location filename="../src/production/retorno/TextosRetorno.h" line="16"/>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>¡ATENCIÓN! No existe(n) pesaje(s) para esta operación.</translation>
    </message>
</context>
</TS>
