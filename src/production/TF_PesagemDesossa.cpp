/*
 * Lists the production orders of one line and one day and starts the work done on them. The line,
 * date, process and situation fields feed Localizar, which checks the date, runs the query held by
 * lista_ and refreshes the grid through modeloOrdens_. The grid's current row moves the query's
 * cursor in linhaAtualMudou, and the button handlers read the order from that cursor. They first
 * call listaEmDia, because a date can be changed in the field while the grid still shows the
 * orders of the former one. A fresh search replaces the rows, so an order is found again by its
 * id.
 */
#include "production/TF_PesagemDesossa.h"

#include "common/BancoIndisponivel.h"
#include "common/CampoData.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloConsulta.h"
#include "production/GradeOrdens.h"
#include "production/LoginBanco.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_LoginLiberacaoPesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/TF_PesagemDesossaImpressao.h"
#include "production/ritmo/TF_RitmoLinha.h"
#include "shell/Modulo.h"
#include "shell/RotinasBanco.h"
#include "ui_TF_PesagemDesossa.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <utility>

TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent) : TF_Consult_Form5(parent), ui(new Ui::TF_PesagemDesossa)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    setWindowTitle(tr("Entrada Produção"));
    B_Detalhes->setVisible(false);
    ui->btnIniciar->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    ui->btnParar->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    ui->btnRitmo->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QToolButton* b : {ui->btnIniciar, ui->btnParar, ui->btnRitmo}) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
    }
    arrumarBarra();
    // Set before dateChanged is connected, so the starting date marks no search as pending.
    ui->AdrockDateTimeEdit1->setDate(QDate::currentDate());
    // The date is searched as soon as it is chosen (stepped, picked in the
    // calendar, typed to its last digit) or committed (Enter, leaving the
    // field), never at each key.
    CampoData* data = ui->AdrockDateTimeEdit1;
    montarGrade();
    // While no server answers, one panel says so, as on the weighing screen.
    auto& banco = BancoIndisponivel::instancia();
    aparencia::corTexto(ui->lblBancoIndisponivel, aparencia::Vermelho);
    // The signal below tells only of later changes, so the present state is read once here.
    ui->lblBancoIndisponivel->setVisible(banco.indisponivel());
    connect(&banco, &BancoIndisponivel::mudou, ui->lblBancoIndisponivel, &QWidget::setVisible);

    // activated comes only from the user's choice, so filling the lists in FormShow and
    // ConfiguraLinha starts no search.
    connect(ui->DBLookupComboBox2, &QComboBox::activated, this, guardado([this] { DBLookupComboBox2CloseUp(); }));
    // A new date is only marked as pending here. Changes made before the first show or by FormShow
    // itself are left out, since FormShow ends with its own search.
    connect(data, &QDateEdit::dateChanged, this, guardado([this] {
                if (mostrada_ && !montando_)
                    AdrockDateTimeEdit1Change();
            }));
    // One choice of date can reach AdrockDateTimeEdit1Exit by several of these signals. The first
    // one takes the pending mark and searches, the others find nothing to do.
    connect(data, &QDateEdit::editingFinished, this, guardado([this] { AdrockDateTimeEdit1Exit(); }));
    connect(data, &CampoData::escolhida, this, guardado([this] { AdrockDateTimeEdit1Exit(); }));
    // The calendar sets the date first; the pick commits it afterwards.
    for (auto sinal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(data->calendarWidget(), sinal, this, guardado([this] { AdrockDateTimeEdit1Exit(); }), Qt::QueuedConnection);
    connect(ui->cmbProcessos, &QComboBox::activated, this, guardado([this] { cmbProcessosCloseUp(); }));
    for (QCheckBox* c : {ui->chkProgramada, ui->chkIniciado, ui->chkEncerrada})
        connect(c, &QCheckBox::clicked, this, guardado([this] { B_LocalizaClick(); }));
    connect(ui->btnIniciar, &QToolButton::clicked, this, guardado([this] { btnIniciarClick(); }));
    connect(ui->cxGrid1, &GradeOrdens::linhaAtivada, this, guardado([this] {
                // A double click whose first press took the focus from a new
                // date landed on the grid that search replaced: it starts nothing.
                if (buscaAoSair_.isValid() && buscaAoSair_.elapsed() <= QApplication::doubleClickInterval())
                    return;
                btnIniciarClick();
            }));
    connect(ui->cxGrid1, &GradeOrdens::linhaAtualMudou, this, guardado([this](int l) { linhaAtualMudou(l); }));
    connect(ui->btnParar, &QToolButton::clicked, this, guardado([this] { btnPararClick(); }));
    connect(ui->btnRitmo, &QToolButton::clicked, this, guardado([this] { btnRitmoClick(); }));
    connect(ui->B_Encerra, &QPushButton::clicked, this, guardado([this] { B_EncerraClick(); }));
    connect(ui->B_EncerrarOP, &QPushButton::clicked, this, guardado([this] { B_EncerrarOPClick(); }));

    // Made once and owned by this window as its parent. FormShow and the handlers use it without a
    // null test, so it must exist before the window is first shown.
    F_ControleParadaProducao = new TF_ControleParadaProducao(this);
}

TF_PesagemDesossa::~TF_PesagemDesossa()
{
    // The base dialog hides the window as it goes, and the date field then
    // loses the focus: this window, half destroyed by then, must not hear it.
    QDateEdit* data = ui->AdrockDateTimeEdit1;
    data->disconnect(this);
    // The calendar is a sender of its own: disconnecting the date field does not cover it. Both
    // pointers come through ui, so this has to precede its deletion.
    data->calendarWidget()->disconnect(this);
    delete ui;
}

GradeOrdens* TF_PesagemDesossa::grade() const { return ui->cxGrid1; }

void TF_PesagemDesossa::arrumarBarra()
{
    // Iniciar, Parar, a separator, the close button, a separator, Localizar, Imprime.
    QWidget* areaSair = B_Sair->parentWidget();
    ui->layoutBotoesBarra->insertWidget(ui->layoutBotoesBarra->indexOf(ui->sepSair), B_Sair);
    areaSair->hide();
}

void TF_PesagemDesossa::montarGrade()
{
    // The model stays bound to this one query object, so Localizar calls atualizar() after it
    // closes the query and again after it searches.
    modeloOrdens_ = new ModeloConsulta(lista_.Q_PesagemDesossa, this);
    const int inteiro = 0; // "##,###,##0"
    modeloOrdens_->definirColunas({
        {QStringLiteral("ID_TABELA_PCP"), tr("O. P.")},
        {QStringLiteral("DESCRICAO_LOCAL"), tr("Procedência")},
        {QStringLiteral("DESCRICAO_TABELA_PCP"), tr("Descrição OP")},
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição")},
        {QStringLiteral("QUANTIDADE"), tr("Programada"), inteiro},
        {QStringLiteral("PESADAS"), tr("Realizada"), inteiro},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und.")},
        // blank while the order consumed no raw-material box
        {QStringLiteral("RENDIMENTO"), tr("Rend. %"), 2},
        {QStringLiteral("KG_HORA"), QStringLiteral("kg/h"), inteiro}, // a unit, alike in every language
        {QStringLiteral("DATA_ABATE"), tr("Data Abate")},
        {QStringLiteral("PLACA"), tr("Placa")},
        {QStringLiteral("SITUACAO_TABELA_PCP"), tr("Situação")},
        {QStringLiteral("SITUACAO_OP"), tr("Situação")},
        {QStringLiteral("SITUACAO"), QStringLiteral("SITUACAO")},
        {QStringLiteral("DESC_QUEBRA"), QStringLiteral("DESC_QUEBRA")},
    });
    // Only the text colour is answered. An invalid colour is turned into an empty value, which
    // leaves the row in the usual colour.
    modeloOrdens_->estilo = [this](int linha, int, int papel) -> QVariant {
        if (papel == Qt::ForegroundRole) {
            const QColor cor = corDaLinha(linha);
            return cor.isValid() ? QVariant(cor) : QVariant();
        }
        return {};
    };
    GradeOrdens* g = ui->cxGrid1;
    g->definirModelo(modeloOrdens_);
    g->definirBandas({{QString(), {"ID_TABELA_PCP", "DESCRICAO_LOCAL", "DESCRICAO_TABELA_PCP", "CODIGO_PRODUTO", "DESCRICAO_PRODUTO"}},
                      {tr("Quantidade"), {"QUANTIDADE", "PESADAS", "CODIGO_UNIDADE_MEDIDA"}},
                      {QString(), {"RENDIMENTO", "KG_HORA"}},
                      {QString(), {"DATA_ABATE", "PLACA", "SITUACAO_TABELA_PCP", "SITUACAO_OP"}}});
    g->definirSomas({QStringLiteral("QUANTIDADE"), QStringLiteral("PESADAS")});
    // These columns are kept in the model though hidden: corDaLinha reads SITUACAO from it and
    // aposCarregarOrdens groups by DESC_QUEBRA. SITUACAO_OP starts hidden and appears for lines of
    // type "I".
    g->mostrarColuna(QStringLiteral("SITUACAO"), false);
    g->mostrarColuna(QStringLiteral("DESC_QUEBRA"), false);
    g->mostrarColuna(QStringLiteral("SITUACAO_OP"), false);
}

// The order of the tests decides. "A" is gray whatever the other columns say, and anything but "P"
// keeps the usual colour. A "P" row is black while v_utiliza_rendimento is 0; with 1, "Programada"
// is black, "Iniciada" is green and other values keep the usual colour.
QColor TF_PesagemDesossa::corDaLinha(int linha) const
{
    const QString situacao = modeloOrdens_->valor(linha, QStringLiteral("SITUACAO")).asString();
    const QString tabela = modeloOrdens_->valor(linha, QStringLiteral("SITUACAO_TABELA_PCP")).asString();
    if (situacao == QStringLiteral("A"))
        return Qt::gray;
    if (situacao != QStringLiteral("P"))
        return {};
    if (lista_.v_utiliza_rendimento.asFloat() == 0)
        return Qt::black;
    if (tabela == QStringLiteral("Programada"))
        return Qt::black;
    if (tabela == QStringLiteral("Iniciada"))
        return QColor(0, 128, 0);
    return {};
}

void TF_PesagemDesossa::showEvent(QShowEvent* evento)
{
    TF_Consult_Form5::showEvent(evento);
    // A window gets a show event each time it is shown again; the set-up must run only for the
    // first, or it would reset the operator's line and date.
    if (!mostrada_)
        executarGuardado([this] { FormShow(); });
}

void TF_PesagemDesossa::FormShow()
{
    mostrada_ = true;
    // While this is set, the setDate below does not mark a pending search.
    montando_ = true;
    const int padrao = lista_.abrirLinhas();
    ui->DBLookupComboBox2->clear();
    // Items are added in the order of the query, so an index in the combo is also a row of
    // Q_Linha. selecionarLinha relies on that here and in DBLookupComboBox2CloseUp; sorting the
    // combo would break it.
    for (int i = 0; i < lista_.Q_Linha.recordCount(); ++i)
        ui->DBLookupComboBox2->addItem(lista_.Q_Linha.valueAt(i, 2).asString(), lista_.Q_Linha.valueAt(i, 0).asFloat());
    ui->DBLookupComboBox2->setCurrentIndex(padrao);
    // The line is made current before ConfiguraLinha, which reads its fields through
    // lista_.linha().
    lista_.selecionarLinha(padrao);
    ConfiguraLinha();
    lista_.configurarLocalProducao();
    ui->AdrockDateTimeEdit1->setDate(QDate::currentDate());
    montando_ = false;
    B_LocalizaClick();

    lista_.v_utiliza_rendimento = BuscaConfiguracao(QStringLiteral("utiliza_rendimento"));
    const bool rendimento = lista_.v_utiliza_rendimento.asFloat() == 1;
    ui->B_Encerra->setVisible(!rendimento);
    ui->cxGrid1->mostrarColuna(QStringLiteral("SITUACAO_TABELA_PCP"), rendimento);

    // The panel's visibility also serves as the record that stops are controlled: the line change
    // and btnPararClick test it later.
    ui->pnlParar->setVisible(lista_.utilizaControleParadas());
    // isVisibleTo ignores whether this window itself is on the screen, so the answer depends only
    // on what was set inside it. The test of padrao keeps valueAt from being asked for row -1.
    if (ui->pnlParar->isVisibleTo(this) && padrao >= 0)
        F_ControleParadaProducao->gerenciarParada(TPrograma::EntradaProducao, lista_.Q_Linha.valueAt(padrao, 0).asFloat());
}

void TF_PesagemDesossa::ConfiguraLinha()
{
    // Everything read from the current line below depends on this test; with no line chosen the
    // panels and the unit column are simply hidden.
    const bool temLinha = lista_.Q_Linha.active() && !lista_.Q_Linha.eof() && ui->DBLookupComboBox2->currentIndex() >= 0;
    const bool etapas = temLinha && lista_.abrirProcessos();
    ui->pnlProcesso->setVisible(etapas);
    ui->cmbProcessos->clear();
    if (etapas) {
        // Column 3 is the text shown and column 2 the key, which Localizar later takes from
        // currentData() as the process to filter by.
        for (int i = 0; i < lista_.Q_Processos.recordCount(); ++i)
            ui->cmbProcessos->addItem(lista_.Q_Processos.valueAt(i, 3).asString(), lista_.Q_Processos.valueAt(i, 2).asFloat());
        ui->cmbProcessos->setCurrentIndex(ui->cmbProcessos->count() ? 0 : -1);
    }
    ui->cxGrid1->mostrarColuna(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                               temLinha && lista_.linha(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")).asInteger() == 1);
    // Only lines of type "I" offer the situation boxes. Localizar reads this visibility to decide
    // whether the boxes count at all.
    ui->pnlSituacao->setVisible(temLinha && lista_.linha(QStringLiteral("TIPO_PROCESSO")).asString() == QStringLiteral("I"));
}

void TF_PesagemDesossa::DBLookupComboBox2CloseUp()
{
    // The line comes first: ConfiguraLinha, the stop window and the search all read the line that
    // is current in lista_.
    lista_.selecionarLinha(ui->DBLookupComboBox2->currentIndex());
    ConfiguraLinha();
    if (ui->pnlParar->isVisibleTo(this) && !lista_.Q_Linha.eof())
        F_ControleParadaProducao->atualizaLinhaProducao(lista_.linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
    B_LocalizaClick();
}

void TF_PesagemDesossa::cmbProcessosCloseUp() { B_LocalizaClick(); }

void TF_PesagemDesossa::mostrarErro(const QString& texto)
{
    Interacao::atual().mensagemDlg(texto, Interacao::Icone::Erro, QMessageBox::Ok);
}

void TF_PesagemDesossa::AdrockDateTimeEdit1Change() { dataPendente_ = true; }

void TF_PesagemDesossa::AdrockDateTimeEdit1Exit()
{
    // A changed date is checked and searched once; the search leaves the focus
    // where the commit took it (or sends it back to a refused date).
    if (std::exchange(dataPendente_, false)) {
        // The pending mark is already down at this point, so a loss of focus caused by an error
        // message inside the search cannot start a second one.
        Localizar();
        // Started after the search, so it counts from when the grid got its new rows. With a
        // double click interval of 400 ms, a row activated 150 ms later is ignored and one
        // activated 600 ms later starts.
        buscaAoSair_.start();
    }
}

void TF_PesagemDesossa::B_LocalizaClick()
{
    dataPendente_ = false; // this search checks the date: the field's exit need not
    TF_Consult_Form5::B_LocalizaClick();
    Localizar();
}

// The two refusals leave different screens. A refused date returns before the query is closed, so
// the former list stays; a refused production place comes after it, so the grid is left empty.
void TF_PesagemDesossa::Localizar()
{
    const QString recusaData = lista_.recusaData(ui->AdrockDateTimeEdit1->date());
    if (!recusaData.isEmpty()) {
        // The field goes back to the date whose orders the grid shows, for
        // the operator to type another.
        if (dataBuscada_.isValid()) {
            // Without the blocker, putting the old date back would emit dateChanged and mark as
            // pending a date that has already been searched.
            const QSignalBlocker semBusca(ui->AdrockDateTimeEdit1);
            ui->AdrockDateTimeEdit1->setDate(dataBuscada_);
        }
        mostrarErro(recusaData);
        ui->AdrockDateTimeEdit1->setFocus();
        return;
    }
    // From here on this is the date the grid stands for: listaEmDia compares the field with it and
    // btnRitmoClick passes it to the chart.
    dataBuscada_ = ui->AdrockDateTimeEdit1->date();
    lista_.Q_PesagemDesossa.close();
    modeloOrdens_->atualizar();
    // Drops the current order before any of the early returns below, so Iniciar and Imprime are
    // disabled and the note is cleared while the grid is empty.
    linhaAtualMudou(-1);
    const QString recusaLocal = lista_.recusaLocalProducao();
    if (!recusaLocal.isEmpty()) {
        mostrarErro(recusaLocal);
        return;
    }
    if (lista_.Q_Linha.eof() || ui->DBLookupComboBox2->currentIndex() < 0)
        return;
    ListaPesagemDesossa::Filtro filtro;
    filtro.idLinha = lista_.linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
    filtro.data = ui->AdrockDateTimeEdit1->date();
    // A hidden panel gives process 0, as does an empty list, whose missing data converts to 0. The
    // process of a line chosen earlier therefore never slips into the filter.
    filtro.idProcesso = ui->pnlProcesso->isVisibleTo(this) ? ui->cmbProcessos->currentData().toDouble() : 0;
    filtro.filtraSituacao = ui->pnlSituacao->isVisibleTo(this);
    filtro.programada = ui->chkProgramada->isChecked();
    filtro.ativa = ui->chkIniciado->isChecked();
    filtro.desativada = ui->chkEncerrada->isChecked();
    lista_.buscar(filtro);
    // The model must take in the new rows before aposCarregarOrdens groups them and selects the
    // first.
    modeloOrdens_->atualizar();
    aposCarregarOrdens();

    const bool terminal = lista_.controlaProducaoTerminal();
    ui->lblTerminal->setVisible(terminal);
    ui->txtTerminal->setVisible(terminal);
    ui->txtTerminal->setText(lista_.AliasTerminal);
    ui->cxGrid1->mostrarColuna(QStringLiteral("QUANTIDADE"), lista_.linha(QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD")).asInteger() == 1);
}

// Fits the grid to the type of the current line, so it runs after each search that gets as far as
// the query. "D" shows DATA_ABATE and PLACA. "I" groups by DESC_QUEBRA, hides the O. P. columns,
// shows SITUACAO_OP in place of SITUACAO_TABELA_PCP and offers B_EncerrarOP.
void TF_PesagemDesossa::aposCarregarOrdens()
{
    GradeOrdens* g = ui->cxGrid1;
    const QString tipo = lista_.linha(QStringLiteral("TIPO_PROCESSO")).asString();
    g->mostrarColuna(QStringLiteral("DATA_ABATE"), tipo == QStringLiteral("D"));
    g->mostrarColuna(QStringLiteral("PLACA"), tipo == QStringLiteral("D"));
    const bool industria = tipo == QStringLiteral("I");
    g->agruparPor(industria ? QStringLiteral("DESC_QUEBRA") : QString());
    g->mostrarColuna(QStringLiteral("ID_TABELA_PCP"), !industria);
    g->mostrarColuna(QStringLiteral("DESCRICAO_TABELA_PCP"), !industria);
    g->mostrarColuna(QStringLiteral("SITUACAO_OP"), industria);
    g->mostrarColuna(QStringLiteral("SITUACAO_TABELA_PCP"), !industria);
    ui->B_EncerrarOP->setVisible(industria);
    g->atualizar();
    if (lista_.Q_PesagemDesossa.recordCount() > 0)
        g->selecionarLinha(0);
    // Called directly too, so that the cursor, the buttons and the note are right even if
    // selecting row 0 raises no signal. With an empty result, -1 clears them.
    linhaAtualMudou(lista_.Q_PesagemDesossa.recordCount() > 0 ? 0 : -1);
}

// The query alone cannot answer this: on a negative row linhaAtualMudou leaves the cursor on the
// order that was current before.
bool TF_PesagemDesossa::temOrdemAtual() const { return ui->cxGrid1->linhaAtual() >= 0 && lista_.temOrdem(); }

bool TF_PesagemDesossa::listaEmDia()
{
    // A click must never act on orders of a date the field no longer shows:
    // a date still pending is searched, and the click ends there, with the
    // orders of that date on the screen for the operator to choose from.
    ui->AdrockDateTimeEdit1->confirmar();
    // Either sign of a stale list is enough. With the grid on the 10th and the field on the 11th,
    // the click only brings up the orders of the 11th and the caller gets false, on which it must
    // stop.
    if (!dataPendente_ && ui->AdrockDateTimeEdit1->date() == dataBuscada_)
        return true;
    B_LocalizaClick();
    return false;
}

// Finds the order by id because its row may have changed with the reload. The scan moves the
// query's own cursor, so the cursor is put back both when the order is found and when it is not;
// in the second case the present selection stays.
void TF_PesagemDesossa::selecionarOrdem(double idOrdem)
{
    const int atual = lista_.Q_PesagemDesossa.recNo();
    for (int i = 0; i < lista_.Q_PesagemDesossa.recordCount(); ++i) {
        lista_.Q_PesagemDesossa.moveTo(i);
        if (lista_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat() == idOrdem) {
            // Put back before the grid is told, so the change of row starts from a cursor that
            // still agrees with the grid.
            lista_.Q_PesagemDesossa.moveTo(atual);
            ui->cxGrid1->selecionarLinha(i);
            return;
        }
    }
    lista_.Q_PesagemDesossa.moveTo(atual);
}

// Keeps the query's cursor, the buttons and the note in step with the grid. A negative row means
// no order and does not move the cursor.
void TF_PesagemDesossa::linhaAtualMudou(int linha)
{
    if (linha >= 0)
        lista_.Q_PesagemDesossa.moveTo(linha);
    // A group row is no order: the order row before it is not current any more.
    const bool temOrdem = linha >= 0 && lista_.temOrdem();
    ui->btnIniciar->setEnabled(temOrdem);
    ui->DBMemo1->setPlainText(temOrdem ? lista_.ordem(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).asString() : QString());
    // The report is offered only for an order in situation "A", the one the grid paints gray.
    B_Imprime->setEnabled(temOrdem && lista_.ordem(QStringLiteral("SITUACAO")).asString() == QStringLiteral("A"));
}

void TF_PesagemDesossa::btnIniciarClick()
{
    if (!listaEmDia() || !temOrdemAtual())
        return;
    auto* tela = new TF_PesagemDesossaDetalhe(this);
    F_PesagemDesossaDetalhe = tela;
    // Its destructor runs on every way out of this method, the refusals and an exception included:
    // the weighing window is deleted first, then the list is searched again to show what changed.
    // An exception leaving a destructor would end the program, so that search goes through
    // executarGuardado.
    struct Libera {
        TF_PesagemDesossa* lista;
        TF_PesagemDesossaDetalhe* tela;
        ~Libera()
        {
            delete tela;
            executarGuardado([this] { lista->B_LocalizaClick(); });
        }
    } libera{this, tela};
    if (lista_.ordem(QStringLiteral("SITUACAO_TABELA_PCP")).asString() != QStringLiteral("Iniciada")) {
        Interacao::atual().mensagemDlg(
            tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "),
            Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    // Localizar checked the place when it searched; it is asked again here, just before the
    // weighing opens.
    const QString recusaLocal = lista_.recusaLocalProducao();
    if (!recusaLocal.isEmpty()) {
        mostrarErro(recusaLocal);
        return;
    }
    Interacao::atual().exibirModal(*tela);
}

void TF_PesagemDesossa::B_EncerraClick()
{
    if (!listaEmDia() || !temOrdemAtual())
        return;
    TF_LoginLiberacaoPesagemDesossa login(this);
    Interacao::atual().exibirModal(login);
    // Conected alone decides. The result of the dialog is not looked at, so a cancelled or refused
    // login ends here with nothing changed.
    if (!login.Conected)
        return;
    // Taken before the reload, which closes the query and sets the cursor on another row.
    const double idOrdem = lista_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    // The closing is passed the name of the account that released it, not that of the session's
    // operator.
    const auto encerramento = lista_.encerrarOrdem(login::nomeNoBanco(login.Username));
    // The list shows the order as it is now (closed, its report at hand),
    // whether this closing or another terminal's closed it.
    B_LocalizaClick();
    selecionarOrdem(idOrdem);
    if (encerramento == ListaPesagemDesossa::Encerramento::JaEncerrada)
        Interacao::atual().mensagemDlg(tr("Ordem Já Encerrada ou Finalizada Automaticamente!"),
                                       Interacao::Icone::Informacao, QMessageBox::Ok);
}

// Compares the situation held by the list with the one looked up now. When they differ the list is
// loaded again, so on false a caller must stop: the cursor may stand on another order by then.
bool TF_PesagemDesossa::ConfereSituacaoOP()
{
    const double tabela = lista_.ordem(QStringLiteral("ID_TABELA_PCP")).asFloat();
    if (lista_.situacaoAtualTabelaPcp(tabela) == lista_.ordem(QStringLiteral("SITUACAO_TABELA_PCP")).asString())
        return true;
    Interacao::atual().mensagemDlg(
        tr("Atenção!A OP %1 pode ter sido alterada por outro programa e não está com a situação correta! "
           "Para prosseguir é necessário atualizar a tela.")
            .arg(QString::number(tabela, 'f', 0)),
        Interacao::Icone::Aviso, QMessageBox::Ok);
    B_LocalizaClick();
    return false;
}

void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (!listaEmDia() || !temOrdemAtual())
        return;
    const double tabela = lista_.ordem(QStringLiteral("ID_TABELA_PCP")).asFloat();
    // Written with 'f' and no decimals, because the default format turns an id such as 1234567
    // into 1.23457e+06.
    const QString id = QString::number(tabela, 'f', 0);
    if (Interacao::atual().mensagemDlg(tr("Deseja desativar a Entrada da Produção da O.P. %1 ? ").arg(id),
                                       Interacao::Icone::Confirmacao, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Asked after the confirmation, since another terminal may change the O. P. while the question
    // is on the screen.
    if (!ConfereSituacaoOP())
        return;
    // The check above has just found the list equal to the database, so the value in the list can
    // be used here.
    if (lista_.ordem(QStringLiteral("SITUACAO_TABELA_PCP")).asString() != QStringLiteral("Iniciada")) {
        mostrarErro(tr("Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!").arg(id));
        return;
    }
    lista_.desativaEntradaOP(tabela);
    B_LocalizaClick();
}

void TF_PesagemDesossa::btnPararClick()
{
    if (!ui->pnlParar->isVisibleTo(this) || !listaEmDia())
        return;
    // A stop needs no order: without a current one the id passed is 0, which also replaces the id
    // left by an earlier stop.
    F_ControleParadaProducao->setIdTabelaPCP(temOrdemAtual() ? lista_.ordem(QStringLiteral("ID_TABELA_PCP")).asFloat() : 0);
    F_ControleParadaProducao->ativaParadaProducao();
}

void TF_PesagemDesossa::btnRitmoClick()
{
    // The chart is of the line and day whose orders the grid shows.
    if (!listaEmDia() || lista_.Q_Linha.eof() || ui->DBLookupComboBox2->currentIndex() < 0)
        return;
    TF_RitmoLinha ritmo(this, lista_.linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat(),
                        ui->DBLookupComboBox2->currentText(), dataBuscada_, lista_.LocalProducao);
    Interacao::atual().exibirModal(ritmo);
}

void TF_PesagemDesossa::B_ImprimeClick()
{
    // The enabled state of the button belongs to the row it was set for, so the date and the order
    // are tested again when it is clicked.
    if (!listaEmDia() || !temOrdemAtual())
        return;
    FiltroRelatorioPesagem filtro;
    filtro.codigoEmpresa = lista_.ordem(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    filtro.idOrdemProducao = lista_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    // listaEmDia has returned true, so the field holds the same date as the orders in the grid.
    filtro.data = ui->AdrockDateTimeEdit1->date();
    TF_PesagemDesossaImpressao relatorio(this, filtro);
    Interacao::atual().exibirModal(relatorio);
}
