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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="309"/>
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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="149"/>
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
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="125"/>
        <source>Tara Carretilha</source>
        <translation>Tara Carretilla</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="127"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="128"/>
        <source>Peças na gancheira</source>
        <translation>Piezas en el gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="129"/>
        <source>Tara Gancheira</source>
        <translation>Tara Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="131"/>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="143"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="154"/>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="145"/>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="156"/>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="158"/>
        <source>Total Tara</source>
        <translation>Total Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="187"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="189"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="191"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="200"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="202"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="210"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="222"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="225"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="225"/>
        <source>Pesquisar pallet ou lote agrupado &lt;F3&gt;</source>
        <translation>Buscar pallet o lote agrupado &lt;F3&gt;</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="234"/>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="246"/>
        <source>Mensagem de Leitura</source>
        <translation>Mensaje de Lectura</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="250"/>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="265"/>
        <source>.. Aguarde executando validações</source>
        <translation>.. Espere, ejecutando validaciones</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="291"/>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="296"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="314"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="332"/>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="297"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="315"/>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="333"/>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="327"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="356"/>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roducto</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="357"/>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Especie</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="358"/>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Tipif.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="359"/>
        <source>F6-&amp;Qual.</source>
        <translation>F6-C&amp;alid.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="360"/>
        <source>F7-Pe&amp;so</source>
        <translation>F7-Pe&amp;so</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="361"/>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Gancho</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="362"/>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tara</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="363"/>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Última</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="364"/>
        <source>Alt+F10-Et&amp;iq.</source>
        <translation>Alt+F10-Et&amp;iq.</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="371"/>
        <source>Informar uma parada da produção</source>
        <translation>Informar una parada de la producción</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="371"/>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Parar</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="382"/>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="382"/>
        <source>Configurar a porta do leitor</source>
        <translation>Configurar el puerto del lector</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="383"/>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="383"/>
        <source>Escolher a porta da impressora de etiquetas</source>
        <translation>Elegir el puerto de la impresora de etiquetas</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="384"/>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Retornar Materia Prima</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="384"/>
        <source>Pesar a matéria-prima que volta da linha</source>
        <translation>Pesar la materia prima que vuelve de la línea</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="385"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <location filename="../src/production/pesagem/TCF_PesagemDesossaDetalhe.ui" line="385"/>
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
        <location filename="../src/production/TF_ControleParadaProducao.cpp" line="104"/>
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
        <location filename="../src/production/TF_LoginLiberacaoPesagemDesossa.cpp" line="13"/>
        <source>Login para Liberação</source>
        <translation>Acceso para Liberación</translation>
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
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="25"/>
        <source>Entrada Produção</source>
        <translation>Entrada Producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="15"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="21"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="30"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="37"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="126"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="127"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="39"/>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="121"/>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="40"/>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="41"/>
        <source>Desativada</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="47"/>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="52"/>
        <source>Encerrar Ordem</source>
        <translation>Cerrar Orden</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="53"/>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="64"/>
        <source>Observação da ordem de produção</source>
        <translation>Observación de la orden de producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="71"/>
        <source>I&amp;niciar</source>
        <translation>I&amp;niciar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="71"/>
        <source>Iniciar a pesagem da ordem selecionada</source>
        <translation>Iniciar el pesaje de la orden seleccionada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="77"/>
        <source>&amp;Parar</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.ui" line="77"/>
        <source>Informar uma parada da produção</source>
        <translation>Informar una parada de la producción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="116"/>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="117"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="118"/>
        <source>Descrição OP</source>
        <translation>Descripción OP</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="119"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="120"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="122"/>
        <source>Realizada</source>
        <translation>Realizada</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="123"/>
        <source>Und.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="124"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="125"/>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <location filename="../src/production/TF_PesagemDesossa.cpp" line="141"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaDetalheEstorno.ui" line="6"/>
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
        <location filename="../src/production/TF_PesagemDesossaImpressao.ui" line="17"/>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Agrupar por la Calidad de la Canal</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <location filename="../src/production/pesagem/TF_PesagemDesossaLeituraEtiqueta.ui" line="6"/>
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
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="24"/>
        <source>Exportar o relatório em PDF</source>
        <translation>Exportar el informe en PDF</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.ui" line="31"/>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="17"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/common/TF_Print_Form5.cpp" line="18"/>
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
</TS>
