#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "common/Erro.h"
#include "common/FormatoNumerico.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/MascaraNumero.h"
#include "common/ModeloConsulta.h"
#include "common/Registro.h"
#include "common/Sons.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/TNumEdit.h"
#include "db/Transaction.h"
#include "devices/Espera.h"
#include "devices/RotinasPortas.h"
#include "labels/ArquivosPorta.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/NumeroCaixa.h"
#include "labels/TF_Impressao2Via.h"
#include "labels/TF_QuarteioImpressora.h"
#include "production/GradeOrdens.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/TF_VerificaSenha.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/retorno/ConsultasRetorno.h"
#include "production/retorno/RegrasRetorno.h"
#include "production/retorno/TF_PesagemDesossaRetornoEstorno.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include "ui_TF_PesagemDesossaRetorno.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

using TEtiquetaCaixa = etiquetaProducao::TEtiqueta;
using etiquetaProducao::TGeraEtiquetaTesteira;

namespace {

const QString kSemPesagens = QStringLiteral("ATENÇÃO! Não existe(m) pesagem(s) para esta operação.");
const QString kPesoZero = QStringLiteral("0.000");

QString S(const char* texto) { return QString::fromUtf8(texto); }
QString peso(double valor) { return FormatFloat(QStringLiteral("###0.000"), valor); }
QString dataTexto(const db::Value& v) { return v.isNull() ? QString() : v.asDateTime().toString(QStringLiteral("dd/MM/yyyy")); }

void corTexto(QWidget* w, const char* cor) { w->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor))); }

} // namespace

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe& tela)
    : TF_Single_Form5(&tela), tela_(tela), ui(new Ui::TF_PesagemDesossaRetorno)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    setWindowTitle(QStringLiteral("Pesagem Retorno de Matéria-Prima"));
    ComPortBalanca.setObjectName(QStringLiteral("ComPortBalanca"));
    ComDataPacketBalanca.setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca.definirIncluirDelimitadores(true);
    ssClientBalanca.setObjectName(QStringLiteral("ssClientBalanca"));
    leitor.ComPortLeitor().setObjectName(QStringLiteral("ComPortLeitor"));
    leitor.DataPacketLeitor().setObjectName(QStringLiteral("ComDataPacketLeitor"));
    DefinirPadraoPortaBalanca(ComPortBalanca);

    Q_PesagemRetorno.setSql(consultas::retorno::pesagemRetorno());
    Q_DadosEtiqueta.setSql(consultas::retorno::dadosEtiqueta());
    modelo_ = new ModeloConsulta(Q_PesagemRetorno, this);
    modelo_->definirColunas({{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa")},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Produto")},
                             {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Produção")},
                             {QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade")},
                             {QStringLiteral("PESO"), QStringLiteral("Peso Retornado"), 3},
                             {QStringLiteral("QUANTIDADE"), QStringLiteral("Peças"), 0}});
    ui->grdRetorno->setModel(modelo_);
    ui->grdRetorno->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->grdRetorno->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    modelo_->acompanharLinhaAtual(ui->grdRetorno);

    // The hidden printer chooser: loaded and saved, printing uses the weighing screen's choice.
    impressoraOculta_ = new TF_QuarteioImpressora(this);
    impressoraOculta_->hide();
    formatoNumerico::definirSeparadores(u'.', u',');
    ligar();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno()
{
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
    fechaDispositivos();
    delete ui;
}

QWidget* TF_PesagemDesossaRetorno::widget(const char* nome) const { return findChild<QWidget*>(QLatin1String(nome)); }

double TF_PesagemDesossaRetorno::idOrdemProducao() const
{
    return tela_.lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
}

db::Value TF_PesagemDesossaRetorno::linha(const QString& coluna) const { return tela_.lista().linha(coluna); }

void TF_PesagemDesossaRetorno::ligar()
{
    auto ao = [this](QAbstractButton* botao, auto acao) { connect(botao, &QAbstractButton::clicked, this, guardado(acao)); };
    ao(ui->btnAbrirPesagem, [this] { btnAbrirPesagemClick(); });
    ao(ui->btnEstorno, [this] { btnEstornoClick(); });
    ao(ui->btnSegundaViaGarrao, [this] { btnSegundaViaGarraoClick(); });
    ao(ui->btnProduto, [this] { btnProdutoClick(); });
    ao(ui->btnEtiqueta, [this] { btnEtiquetaClick(); });
    ao(ui->btnConfirma, [this] { btnConfirmaClick(); });
    connect(ui->chkManual, &QCheckBox::toggled, this, guardado([this] { chkManualClick(); }));
    connect(&ComDataPacketBalanca, &PacoteDados::pacote, this,
            guardado([this](const QString& m) { ComDataPacketBalancaPacket(m); }));
    connect(&ssClientBalanca, &QTcpSocket::readyRead, this, guardado([this] { ssClientBalancaRead(); }));
    connect(&leitor, &LeitorSerial::codigo, this, guardado([this](const QString& t) { ComDataPacketLeitorPacket(t); }));
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ------------------------------------------------------------ show and close

void TF_PesagemDesossaRetorno::showEvent(QShowEvent* evento)
{
    TF_Single_Form5::showEvent(evento);
    if (mostrada_)
        return;
    executarGuardado([this] { FormShow(); });
}

void TF_PesagemDesossaRetorno::FormShow()
{
    if (mostrada_)
        return;
    mostrada_ = true;
    formatoNumerico::definirSeparadores(u'.', u',');
    if (auto* tara = tela_.findChild<TNumEdit*>(QStringLiteral("NumEdit1")))
        ui->edtTara->setValue(tara->Value());
    parametroPeriferico = tela_.estado.parametroPeriferico;
    ConfigurarBalancaGenerica(objBalanca, parametroPeriferico);
    AtualizaGrid();
    mostraPesagemFechada();
    Estorno = false;
    Nova_Pesagem = false;
    Pesando = false;
    ui->chkPesagemAuto->setEnabled(!prix());
    if (prix())
        ui->chkPesagemAuto->setChecked(false);
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        conectaBalanca();
    {
        const QSignalBlocker bloqueio(ui->chkManual);
        ui->chkManual->setChecked(parametroPeriferico.TipoLeitor == u"L");
    }
    abreLeitor();
    impressoraOculta_->cmbPortaImpressora->setCurrentText(ArquivosPorta::portaImpressora().valor(
        objectName(), QStringLiteral("PORTIMPRESSORA"), impressoraOculta_->cmbPortaImpressora->currentText()));
    nomeTerminal = NomeEstacao();
    chkManualClick();
}

void TF_PesagemDesossaRetorno::done(int resultado)
{
    // "&Sair", Esc and the close box all end here.
    executarGuardado([this] { FormClose(); });
    TF_Single_Form5::done(resultado);
}

void TF_PesagemDesossaRetorno::FormClose()
{
    if (fechada_)
        return;
    fechada_ = true;
    Pesando = false;
    fechaDispositivos();
    ArquivosPorta::portaImpressora().gravar(objectName(), QStringLiteral("PORTIMPRESSORA"),
                                            impressoraOculta_->cmbPortaImpressora->currentText());
}

// ------------------------------------------------------------ devices

bool TF_PesagemDesossaRetorno::prix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }

void TF_PesagemDesossaRetorno::conectaBalanca()
{
    const TParametrizacaoPeriferico& r = parametroPeriferico;
    if (r.balancaComunicacao == u"S") {
        ComDataPacketBalanca.definirPorta(&ComPortBalanca);
        ComDataPacketBalanca.definirInicio(r.CaracterInicio ? QString(QChar(r.CaracterInicio)) : QString());
        ComDataPacketBalanca.definirFim(r.CaracterFim ? QString(QChar(r.CaracterFim)) : QString());
        ConfigurarPortaBalanca(&ComPortBalanca, r);
    } else if (r.balancaComunicacao == u"I") {
        ConfigurarPortaBalanca(&ssClientBalanca, r);
    }
}

void TF_PesagemDesossaRetorno::abreLeitor()
{
    if (parametroPeriferico.TipoLeitor != u"S")
        return;
    try {
        if (!leitor.aberto() && PortaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor))
            leitor.abrir(parametroPeriferico);
    } catch (const std::exception& e) {
        qCWarning(lcDevices) << "return window reader not opened:" << TextoExcecao(e);
    }
}

void TF_PesagemDesossaRetorno::fechaLeitor()
{
    try {
        if (leitor.aberto())
            leitor.fechar();
    } catch (...) {
    }
}

void TF_PesagemDesossaRetorno::fechaDispositivos()
{
    ComDataPacketBalanca.definirPorta(nullptr);
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && ComPortBalanca.aberta())
        FecharDispositivo(&ComPortBalanca);
    if (ssClientBalanca.ativo())
        FecharDispositivo(&ssClientBalanca);
    fechaLeitor();
}

// ------------------------------------------------------------ opening and closing the weighing

bool TF_PesagemDesossaRetorno::pesagemAberta() const { return ui->btnAbrirPesagem->text() != u"F1-&Abrir Pesagem"; }

void TF_PesagemDesossaRetorno::acendeConfirma(bool aceso)
{
    ui->LedConfirma->setStyleSheet(aceso ? QStringLiteral("background: lime; border-radius: 10px;")
                                         : QStringLiteral("background: gray; border-radius: 10px;"));
}

void TF_PesagemDesossaRetorno::mostraPesagemFechada()
{
    ui->lblMensagem->clear();
    acendeConfirma(false);
    ui->btnConfirma->setEnabled(false);
    ui->chkPesagemAuto->setEnabled(false);
    ui->edtTara->setEnabled(false);
    ui->btnAbrirPesagem->setText(QStringLiteral("F1-&Abrir Pesagem"));
    corTexto(ui->btnAbrirPesagem, "green");
    ui->lblPesagemDesativada->setVisible(true);
    ui->lblAguardandoPesagem->setVisible(false);
    for (QLabel* l : {ui->lblPesoBruto, ui->lblTaraPeso, ui->lblLiquido, ui->txtPesoBruto, ui->txtTara, ui->txtPesoLiquido})
        l->clear();
    ui->lblPecas->setVisible(false);
    ui->edtPecas->setVisible(false);
    ui->edtProduto->setReadOnly(true);
    ui->edtProduto->setStyleSheet(QStringLiteral("background: palette(button);"));
    ui->btnProduto->setEnabled(false);
    ui->btnEtiqueta->setEnabled(false);
}

void TF_PesagemDesossaRetorno::mostraPesosZerados()
{
    ui->lblPesagemDesativada->setVisible(false);
    ui->lblPesoBruto->setText(QStringLiteral("Peso Bruto"));
    ui->lblTaraPeso->setText(QStringLiteral("Tara"));
    ui->lblLiquido->setText(QStringLiteral("Líquido"));
    for (QLabel* l : {ui->txtPesoBruto, ui->txtTara, ui->txtPesoLiquido})
        l->setText(kPesoZero);
    corTexto(ui->txtPesoLiquido, "lime");
}

void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!pesagemAberta()) {
        ui->btnAbrirPesagem->setText(QStringLiteral("F1-E&ncerrar Pesagem"));
        corTexto(ui->btnAbrirPesagem, "red");
        Nova_Pesagem = true;
        Pesando = false;
        mostraPesosZerados();
        ui->lblPecas->setVisible(true);
        ui->edtPecas->setVisible(true);
        ui->edtProduto->setText(tela_.lista().ordem(QStringLiteral("CODIGO_PRODUTO")).asString());
        edtProdutoExit();
        ui->edtProduto->setReadOnly(false);
        ui->edtProduto->setStyleSheet(QString());
        ui->btnProduto->setEnabled(true);
        ui->btnEtiqueta->setEnabled(true);
    } else {
        mostraPesagemFechada();
        Nova_Pesagem = false;
        Pesando = false;
        ui->edtProduto->clear();
        ui->lblDescricaoProduto->clear();
    }
    ui->edtTara->setEnabled(true);
    ui->chkPesagemAuto->setEnabled(!prix());
    ui->edtManualID->clear();
    limpaEtiqueta();
    chkManualClick();
}

void TF_PesagemDesossaRetorno::chkManualClick()
{
    const bool manual = ui->chkManual->isChecked();
    const bool editavel = manual && pesagemAberta();
    ui->edtManualID->setReadOnly(!editavel);
    ui->edtManualID->setStyleSheet(editavel ? QString() : QStringLiteral("background: palette(button);"));
    if (manual) {
        ui->edtManualID->clear();
        fechaLeitor();
    } else {
        abreLeitor();
    }
    ui->edtManualID->setFocus(Qt::OtherFocusReason);
    ui->lblMensagem->clear();
}

// ------------------------------------------------------------ product

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = ui->edtProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    db::Query q;
    q.setSql(consultas::retorno::produtoDaTabela());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(tela_.lista().ordem(QStringLiteral("ID_TABELA_PCP")).asFloat());
    q.paramByName(QStringLiteral("codigo_produto")).setString(codigo);
    q.open();
    if (q.eof()) {
        Interacao::atual().mensagemDlg(QStringLiteral("Produto não Localizado!"), Interacao::Icone::Aviso, QMessageBox::Ok);
        ui->lblDescricaoProduto->clear();
        return;
    }
    ui->lblDescricaoProduto->setText(q.fieldByName(QStringLiteral("descricao")).asString());
    const double ordem = q.fieldByName(QStringLiteral("id_ordem_producao")).asFloat();
    if (ordem != idOrdemProducao()) {
        db::Query& ordens = tela_.lista().Q_PesagemDesossa;
        const int atual = ordens.recNo();
        int achada = -1;
        for (int i = 0; i < ordens.recordCount() && achada < 0; ++i) {
            ordens.moveTo(i);
            if (ordens.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat() == ordem)
                achada = i;
        }
        ordens.moveTo(achada >= 0 ? achada : atual);
        if (GradeOrdens* grade = tela_.janelaLista().grade(); grade && achada >= 0)
            grade->selecionarLinha(achada);
    }
    AtualizaGrid();
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!ui->btnProduto->isEnabled())
        return;
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::retorno::produtosPesquisa(tela_.lista().ordem(QStringLiteral("ID_TABELA_PCP")).asFloat()),
                            1, escolhido);
    if (escolhido.isNull())
        return;
    ui->edtProduto->setText(escolhido.asString());
    edtProdutoExit();
}

// ------------------------------------------------------------ label

QString TF_PesagemDesossaRetorno::completaEtiqueta(const QString& texto)
{
    // The box number a code of that length holds, as the label reading cuts it.
    const QString t = texto.trimmed();
    tela_.leitura.CortarNumeroCaixa(t);
    return retorno::completaEtiquetaManual(t, tela_.leitura.tamanhoNumeroCaixa);
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString& texto)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;
    try {
        leitor.descartaNulos();
    } catch (...) {
    }
    ui->edtManualID->setText(codigo);
    edtManualIDExit();
    focusNextChild();
    try {
        leitor.limpaBuffer();
    } catch (...) {
    }
    ui->lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::limpaEtiqueta()
{
    Q_DadosEtiqueta.close();
    ui->lblDataProducao->clear();
    ui->lblDataValidade->clear();
    ui->lblPesoEtiqueta->clear();
}

void TF_PesagemDesossaRetorno::mostraEtiqueta()
{
    ui->lblDataProducao->setText(dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_PRODUCAO"))));
    ui->lblDataValidade->setText(dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_VALIDADE"))));
    ui->lblPesoEtiqueta->setText(peso(Q_DadosEtiqueta.fieldByName(QStringLiteral("PESO_DESOSSA")).asFloat()));
}

void TF_PesagemDesossaRetorno::mensagem(const QString& texto, int fonte)
{
    ExibeMensagemPadrao(texto, fonte, true);
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    if (lendoEtiqueta_)
        return;
    lendoEtiqueta_ = true;
    const auto fim = qScopeGuard([this] { lendoEtiqueta_ = false; });
    QString texto = ui->edtManualID->text().trimmed();
    if (texto.isEmpty())
        return;
    if (ui->chkManual->isChecked() && texto != u"PA") {
        texto = completaEtiqueta(texto);
        ui->edtManualID->setText(texto);
    }
    localizaEtiqueta(texto);
}

void TF_PesagemDesossaRetorno::localizaEtiqueta(const QString& texto)
{
    CodBarra = texto;
    erro = false;
    Pesando = false;
    limpaEtiqueta();
    Q_DadosEtiqueta.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(texto);
    Q_DadosEtiqueta.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao());
    Q_DadosEtiqueta.open();
    if (Q_DadosEtiqueta.eof()) {
        Interacao::Pedido p;
        p.texto = QStringLiteral("\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!");
        p.fonte = 16;
        Interacao::atual().mensagem(p);
        erro = true;
    }
    const double tabela = Q_DadosEtiqueta.eof() ? 0 : Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_TABELA_PCP_PRODUCAO")).asFloat();
    if (tabela != 0) {
        db::Query ativa;
        ativa.setSql(consultas::retorno::tabelaAtiva());
        ativa.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(tabela);
        ativa.open();
        if (ativa.eof()) {
            mensagem(QStringLiteral("Atenção! \rA Ordem de Produção %1 Linha: %2 Data: %3\r , não esta ativa no Controle de Produção!")
                         .arg(QString::number(tabela, 'f', 0),
                              Q_DadosEtiqueta.fieldByName(QStringLiteral("DESCRICAO_LINHA")).asString(),
                              dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_PROGRAMACAO")))),
                     24);
            erro = true;
        }
    } else {
        Interacao::Pedido p;
        p.texto = QStringLiteral("\rNão foi encontrada a Ordem de Produção para a Etiqueta Lida!");
        p.fonte = 16;
        Interacao::atual().mensagem(p);
        erro = true;
    }
    if (erro) {
        erro_codigo_barras = true;
        LimpaDados();
        ui->edtManualID->setFocus(Qt::OtherFocusReason);
        return;
    }
    mostraEtiqueta();
    Pesando = true;
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!ui->btnEtiqueta->isEnabled())
        return;
    const QString produto = ui->edtProduto->text().trimmed();
    if (produto.isEmpty()) {
        Interacao::atual().mensagemDlg(S("É Necessário Informar o Produto!"), Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    db::Query q;
    q.setSql(consultas::retorno::sequencialProduto());
    q.paramByName(QStringLiteral("codigo_produto")).setString(produto);
    q.open();
    const double sequencial = q.eof() ? -1 : q.field(0).asFloat();
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::retorno::etiquetasPesquisa(idOrdemProducao(), sequencial), 1, escolhido);
    if (escolhido.isNull())
        return;
    ui->edtManualID->setText(escolhido.asString());
    edtManualIDExit();
}

// ------------------------------------------------------------ scale

void TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket(const QString& mensagemBalanca)
{
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    formatoNumerico::definirSeparadores(u'.', u',');
    LeituraGenerica(mensagemBalanca);
    if (prix()) {
        ui->lblAguardandoPesagem->setVisible(false);
        confirma();
    }
}

void TF_PesagemDesossaRetorno::ssClientBalancaRead()
{
    LeituraGenerica(QString::fromLatin1(ssClientBalanca.readAll()));
}

void TF_PesagemDesossaRetorno::recusaConfirmacao()
{
    ui->btnConfirma->setEnabled(prix());
    acendeConfirma(prix());
}

void TF_PesagemDesossaRetorno::LeituraGenerica(const QString& mensagemBalanca)
{
    if (!Pesando)
        return;
    try {
        if (parametroPeriferico.TempoEspera > 0)
            AguardarProcessandoEventos(parametroPeriferico.TempoEspera);
        formatoNumerico::definirSeparadores(u'.', u',');
        objBalanca.processarString(mensagemBalanca);
        const double bruto = double(objBalanca.Peso());
        pesoLiquido = bruto - ui->edtTara->Value();
        ui->txtPesoBruto->setText(peso(bruto));
        ui->txtTara->setText(QStringLiteral("-") + FormatFloat(QStringLiteral("0.000"), ui->edtTara->Value()));
        ui->txtPesoLiquido->setText(peso(pesoLiquido));
        switch (retorno::avaliaLeitura(Nova_Pesagem, objBalanca.PesoEstavel(), bruto)) {
        case retorno::Oferta::SoMostra:
            break;
        case retorno::Oferta::Recusa:
            recusaConfirmacao();
            break;
        case retorno::Oferta::Libera:
            acendeConfirma(true);
            ui->btnConfirma->setEnabled(true);
            if (ui->chkPesagemAuto->isChecked())
                confirma();
            break;
        }
    } catch (const std::exception& e) {
        Interacao::atual().mensagemDlg(QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:") + TextoExcecao(e),
                                       Interacao::Icone::Erro, QMessageBox::Ok);
    }
}

// ------------------------------------------------------------ confirmation

void TF_PesagemDesossaRetorno::btnConfirmaClick()
{
    if (!prix()) {
        confirma();
        return;
    }
    // The single-message protocol: the click asks the scale, its answer confirms.
    if (!pesagemAberta()) {
        mensagem(S("É Necessário abrir a pesagem! "), 27);
        erro = true;
        erro_codigo_barras = true;
        return;
    }
    Nova_Pesagem = true;
    Pesando = true;
    if (ComPortBalanca.aberta())
        ComPortBalanca.escrever(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

bool TF_PesagemDesossaRetorno::validaConfirmacao()
{
    erro = false;
    erro_codigo_barras = false;
    auto falha = [this](const QString& texto, bool codigoBarras) {
        mensagem(texto, 24);
        erro = true;
        erro_codigo_barras = codigoBarras;
        return false;
    };
    const double tara = ui->edtTara->Value();
    if (tara < 0)
        return falha(QStringLiteral("Valor Tara (%1) não pode ser menor que zero!")
                         .arg(FormatFloat(QStringLiteral("###,###,##0.00"), tara)),
                     true);
    if (ui->edtManualID->text().trimmed().isEmpty())
        return falha(S("É necessário informar o Código de Barras!"), true);
    if (ui->edtProduto->text().trimmed().isEmpty())
        return falha(S("É necessário informar o Código do Produto!"), true);
    if (pesoLiquido <= 0)
        return falha(S("Peso Zerado(0)!\rPeso Inválido!!"), false);
    if (!Q_DadosEtiqueta.active() || Q_DadosEtiqueta.eof())
        return falha(S("É necessário informar o Código de Barras!"), true);
    db::Query q;
    q.setSql(consultas::retorno::pesoRetornado());
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
    q.open();
    const double retornado = q.field(0).asFloat();
    const double pesoEtiqueta = Q_DadosEtiqueta.fieldByName(QStringLiteral("PESO_DESOSSA")).asFloat();
    if (retorno::excedePesoEtiqueta(retornado, pesoLiquido, pesoEtiqueta))
        return falha(QStringLiteral("Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! ")
                         .arg(FormatFloat(QStringLiteral("#0.000"), pesoEtiqueta),
                              FormatFloat(QStringLiteral("#0.000"), retornado + pesoLiquido)),
                     true);
    return true;
}

void TF_PesagemDesossaRetorno::preencheEtiquetaCaixa(double idLoteEntrada, const QString& numeroCaixa, double pesoCaixa,
                                                     int pecas, double tara, const db::Value& sequencialProduto,
                                                     const QDateTime& producao, const QDateTime& validade,
                                                     double idLayout, const db::Value& idioma)
{
    etq = TEtiquetaCaixa();
    etq.nomeTerminal = nomeTerminal;
    etq.qtdEtiquetas = 1;
    etq.numeroCaixa = numeroCaixa;
    etq.portaImpressora = tela_.impressora.portaImpressora().trimmed();
    etq.idLayoutImpressao = idLayout;
    etq.idIdioma = idioma;
    etq.idLoteEntrada = db::Value(idLoteEntrada);
    etq.codigoEmpresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    // What the box's layout prints of it.
    etq.pesoLiquido = pesoCaixa;
    etq.pesoBruto = pesoCaixa + tara;
    etq.taraCaixa = tara;
    etq.qtdPC = pecas;
    etq.sequencialProduto = sequencialProduto.asFloat();
    etq.dataProducao = producao;
    etq.dataValidade = validade;
}

QString TF_PesagemDesossaRetorno::gravaRetorno()
{
    const auto campo = [this](const char* nome) { return Q_DadosEtiqueta.fieldByName(QLatin1String(nome)); };
    const double idLido = campo("ID_LOTE_ENTRADA").asFloat();
    const double tara = ui->edtTara->Value();
    const int pecas = ui->edtPecas->value();
    const double liquido = pesoLiquido;
    double idNovo = 0;
    QString numeroCaixa;
    {
        db::Transaction transacao;
        idNovo = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_LOTE_ENTRADA"));
        TEtiquetaCaixa regra;
        regra.idLinhaProducao = linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
        numeroCaixa = etiquetaProducao::GerarNumeroCaixa(regra, QStringLiteral("Data_Base"));

        db::Query caixa;
        caixa.setSql(consultas::retorno::insereLoteEntrada());
        auto p = [&caixa](const char* nome) -> db::Param& { return caixa.paramByName(QLatin1String(nome)); };
        p("id_lote_entrada").setFloat(idNovo);
        p("numero_caixa").setString(numeroCaixa);
        p("data_producao").setValue(campo("DATA_PRODUCAO"), db::ValueType::DateTime);
        p("data_validade").setValue(campo("DATA_VALIDADE"), db::ValueType::DateTime);
        p("sequencial_produto").setValue(campo("SEQUENCIAL_PRODUTO"), db::ValueType::Float);
        p("peso").setFloat(liquido);
        p("tipo_movimento").setValue(linha(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES")), db::ValueType::Float);
        p("especie_movimento").setValue(linha(QStringLiteral("ESPECIE_RELACIONADA")), db::ValueType::Text);
        p("quantidade").setInteger(pecas);
        p("tipo_embalagem").setValue(campo("TIPO_EMBALAGEM"), db::ValueType::Float);
        p("tara_total").setFloat(tara);
        p("data_impressa").setValue(campo("DATA_IMPRESSA"), db::ValueType::DateTime);
        p("codigo_sif").setValue(campo("CODIGO_SIF"), db::ValueType::Text);
        p("codigo_almoxarifado").setValue(linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")), db::ValueType::Float);
        p("id_endereco_almoxarifado").setValue(linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), db::ValueType::Float);
        p("origem").setValue(campo("ORIGEM"), db::ValueType::Text);
        p("nome_terminal").setString(nomeTerminal);
        p("id_tabela_pcp").setValue(campo("ID_TABELA_PCP_PRODUCAO"), db::ValueType::Float);
        p("id_item_recepcao_produto").setValue(campo("ID_ITEM_RECEPCAO_PRODUTO"), db::ValueType::Float);
        caixa.execSql();

        db::Query registro;
        registro.setSql(consultas::retorno::insereRetorno());
        auto r = [&registro](const char* nome) -> db::Param& { return registro.paramByName(QLatin1String(nome)); };
        r("ID_ENTRADA_DESOSSA_RETORNO").setFloat(ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_ENTRADA_DESOSSA_RETORNO")));
        r("ID_ORDEM_PRODUCAO").setFloat(idOrdemProducao());
        r("ID_LOTE_ENTRADA_LIDO").setFloat(idLido);
        r("PESO_RETORNO").setFloat(liquido);
        r("QTDE_PECAS_RETORNO").setInteger(pecas);
        r("ID_LOTE_ENTRADA_RETORNO").setFloat(idNovo);
        r("ID_ITEM_RECEPCAO_PRODUTO").setValue(campo("ID_ITEM_RECEPCAO_PRODUTO"), db::ValueType::Float);
        registro.execSql();
        transacao.commit();
    }
    qCInfo(lcProduction) << "return of label" << CodBarra << "recorded as box" << numeroCaixa;

    // Printed only once both rows are committed; a label that does not print
    // leaves the return recorded and its second copy possible.
    const db::Value idioma = campo("ID_IDIOMA").isNull() ? campo("ID_IDIOMA_PCP") : campo("ID_IDIOMA");
    preencheEtiquetaCaixa(idNovo, numeroCaixa, liquido, pecas, tara, campo("SEQUENCIAL_PRODUTO"),
                          campo("DATA_PRODUCAO").asDateTime(), campo("DATA_VALIDADE").asDateTime(),
                          campo("ID_LAYOUT_EXP").asFloat(), idioma);
    etq.imprimeTesteira = campo("IMPRIMIR_ETIQUETA_PRODUCAO").asInteger() == 1;
    etq.seta2ViaImpressa = false;
    TGeraEtiquetaTesteira::CriarEtq(etq);
    return QStringLiteral("Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso")
        .arg(CodBarra, FormatFloat(QStringLiteral("0.00"), liquido));
}

void TF_PesagemDesossaRetorno::tocaSomOk()
{
    if (SomDisponivel(Interacao::Som::Ok))
        Interacao::atual().som(Interacao::Som::Ok);
    else
        Interacao::atual().bipe();
}

void TF_PesagemDesossaRetorno::confirma()
{
    const bool valida = validaConfirmacao();
    const bool liberada = ui->btnConfirma->isEnabled() && !Estorno;
    QString gravada;
    if (liberada && valida) {
        try {
            gravada = gravaRetorno();
        } catch (const std::exception& e) {
            ExibeMensagemPadrao(TextoExcecao(e), 12, true);
            qCWarning(lcProduction) << "return of label" << CodBarra << "not recorded:" << TextoExcecao(e);
            LimpaDados();
        }
    }
    if (liberada) {
        ui->btnConfirma->setEnabled(prix());
        acendeConfirma(prix());
        Nova_Pesagem = false;
        tocaSomOk();
        pesoLiquido = 0;
        ui->edtManualID->clear();
        if (erro_codigo_barras
            || (!ui->edtManualID->isHidden() && ui->edtManualID->isEnabled() && !ui->edtManualID->isReadOnly()
                && parametroPeriferico.TipoLeitor == u"L"))
            ui->edtManualID->setFocus(Qt::OtherFocusReason);
    }
    LimpaDados();
    Pesando = false;
    AtualizaGrid();
    ui->lblMensagem->setText(gravada);
}

void TF_PesagemDesossaRetorno::LimpaDados()
{
    AtualizaGrid();
    Q_DadosEtiqueta.close();
    if (!erro_codigo_barras)
        ui->edtProduto->setFocus(Qt::OtherFocusReason);
    erro = false;
    Pesando = false;
    Nova_Pesagem = false;
    if (pesagemAberta())
        mostraPesosZerados();
    ui->lblMensagem->clear();
    if (prix()) {
        ui->btnConfirma->setEnabled(true);
        acendeConfirma(true);
        ui->lblAguardandoPesagem->setVisible(pesagemAberta());
    } else {
        ui->btnConfirma->setEnabled(false);
        acendeConfirma(false);
        ui->lblAguardandoPesagem->setVisible(false);
    }
}

void TF_PesagemDesossaRetorno::AtualizaGrid()
{
    Q_PesagemRetorno.close();
    Q_PesagemRetorno.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao());
    modelo_->reabrir();
    if (!Q_PesagemRetorno.isEmpty())
        ui->grdRetorno->selectRow(0);
}

// ------------------------------------------------------------ second copy and reversal

bool TF_PesagemDesossaRetorno::semRetornos()
{
    // The grid is current (refreshed after every change); its chosen row stays.
    if (Q_PesagemRetorno.active() && !Q_PesagemRetorno.isEmpty())
        return false;
    mensagem(kSemPesagens, 24);
    return true;
}

void TF_PesagemDesossaRetorno::comPesagemSuspensa(const std::function<void()>& acao)
{
    fechaLeitor();
    const bool aberta = pesagemAberta();
    if (aberta)
        btnAbrirPesagemClick();
    const auto volta = qScopeGuard([this, aberta] {
        executarGuardado([this, aberta] {
            abreLeitor();
            LimpaDados();
            if (aberta && !pesagemAberta())
                btnAbrirPesagemClick();
        });
    });
    acao();
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (ui->btnSegundaViaGarrao->isHidden() || semRetornos())
        return;
    const int linhaAtual = qMax(0, Q_PesagemRetorno.recNo());
    comPesagemSuspensa([this, linhaAtual] {
        TF_VerificaSenha login(this);
        Interacao::atual().exibirModal(login);
        if (!login.Conectou)
            return;
        db::Query q;
        q.setSql(consultas::retorno::permissaoSegundaVia());
        q.paramByName(QStringLiteral("USUARIO")).setString(login.Usuario->text().trimmed().toLower());
        q.open();
        if (q.eof() || q.field(0).asInteger() != 1) {
            mensagem(S("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no "
                       "cadastro de funcionário!"),
                     27);
            return;
        }
        Q_PesagemRetorno.moveTo(linhaAtual);
        const auto c = [this](const char* nome) { return Q_PesagemRetorno.fieldByName(QLatin1String(nome)); };
        TF_Impressao2Via segundaVia(this);
        segundaVia.idLoteEntrada = c("ID_LOTE_ENTRADA");
        if (Interacao::atual().exibirModal(segundaVia) != QDialog::Accepted)
            return;
        const db::Value idioma = c("ID_IDIOMA").isNull() ? c("ID_IDIOMA_PCP") : c("ID_IDIOMA");
        preencheEtiquetaCaixa(c("ID_LOTE_ENTRADA").asFloat(), c("NUMERO_CAIXA").asString().trimmed(), c("PESO").asFloat(),
                              int(c("QUANTIDADE").asInteger()), c("TARA_TOTAL").asFloat(), c("SEQUENCIAL_PRODUTO"),
                              c("DATA_PRODUCAO").asDateTime(), c("DATA_VALIDADE").asDateTime(),
                              c("ID_LAYOUT_EXP").asFloat(), idioma);
        etq.imprimeTesteira = true;
        segundaVia.PreencherSegundaVia(etq);
        // A copy always carries its box's own number (an empty one would make a new box number).
        if (etq.numeroCaixa.isEmpty())
            etq.numeroCaixa = c("NUMERO_CAIXA").asString().trimmed();
        etq.idLinhaProducao = 0;
        TGeraEtiquetaTesteira::CriarEtq(etq);
    });
}

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!ui->btnEstorno->isEnabled() || semRetornos())
        return;
    comPesagemSuspensa([this] {
        TF_PesagemDesossaRetornoEstorno dialogo(*this);
        Interacao::atual().exibirModal(dialogo);
    });
}

// ------------------------------------------------------------ keys and fields

bool TF_PesagemDesossaRetorno::teclas(QObject* objeto, int tecla, Qt::KeyboardModifiers modificadores)
{
    const bool ctrl = modificadores & Qt::ControlModifier;
    switch (tecla) {
    case Qt::Key_F1:
        btnAbrirPesagemClick();
        return true;
    case Qt::Key_F2:
        ui->chkManual->setFocus(Qt::ShortcutFocusReason);
        if (ctrl)
            btnEstornoClick();
        return true;
    case Qt::Key_F3:
        if (objeto == ui->edtProduto)
            btnProdutoClick();
        else if (objeto == ui->edtManualID && ui->btnEtiqueta->isEnabled())
            btnEtiquetaClick();
        else
            return false;
        return true;
    case Qt::Key_F5:
        if (ui->btnConfirma->isEnabled())
            btnConfirmaClick();
        return true;
    case Qt::Key_F6:
        ui->chkManual->toggle();
        return true;
    case Qt::Key_F8:
        ui->edtTara->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_F10:
        if (!ui->btnSegundaViaGarrao->isHidden())
            btnSegundaViaGarraoClick();
        return true;
    default:
        return false;
    }
}

bool TF_PesagemDesossaRetorno::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        bool tratada = false;
        executarGuardado([&] { tratada = teclas(objeto, tecla->key(), tecla->modifiers()); });
        if (tratada)
            return true;
    } else if (evento->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == ui->edtProduto && !ui->edtProduto->isReadOnly())
                executarGuardado([this] { edtProdutoExit(); });
            else if (objeto == ui->edtManualID && !ui->edtManualID->isReadOnly())
                executarGuardado([this] { edtManualIDExit(); });
        }
    }
    return TF_Single_Form5::eventFilter(objeto, evento);
}
