/*
 * Works out the tare and net weight of a weighing and keeps the running totals and the weighings
 * grid current. The product decides where the tare comes from: the trolley and hook-rack fields,
 * or a container with its rods; the balance beam is added in both cases. TaraTotal sums these from
 * the widgets and the shared EstadoPesagem, and the exit and click handlers rewrite the labels
 * from it. AtualizaGrids reads Q_Total and Q_Principal in one batch, then fills the panels, unless
 * an AdiaGrids holds the refresh back.
 */
#include "production/pesagem/TarasTotais.h"

#include "common/FormatoNumerico.h"
#include "common/Interacao.h"
#include "common/ModeloConsulta.h"
#include "common/Registro.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "db/Batch.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/ConsultasTarasTotais.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QDateEdit>
#include <QScopeGuard>
#include <exception>
#include <utility>
#include <QRegularExpression>
#include <cmath>

namespace {

const QString CODIGO_EMPRESA = QStringLiteral("CODIGO_EMPRESA");
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString ID_ORDEM_PRODUCAO = QStringLiteral("ID_ORDEM_PRODUCAO");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");

QString tresCasas(double valor) { return formatoNumerico::formatar(valor, 3, false); }
QString comSinalMenos(double valor) { return formatoNumerico::formatarDescontado(valor, 3); }
// Rounds to a whole number and pads to four digits: 12.6 shows as "0013".
QString quantidade(const db::Value& v) { return TarasTotais::FormataZeros(v.asFloat(), 4, 0); }
QString peso(const db::Value& v) { return formatoNumerico::formatar(v.asFloat(), 2, true); }

// The date the weighing list searched.
QDate dataDaLista(TF_PesagemDesossa& lista)
{
    // Looked up by object name in the list window; when no such editor is found, the result is an
    // invalid QDate.
    const auto* data = lista.findChild<QDateEdit*>(QStringLiteral("AdrockDateTimeEdit1"));
    return data ? data->date() : QDate();
}

} // namespace

// Q_Principal is declared before modeloPesagens_ in the class, so the query exists before the
// model built on it and is destroyed after it.
TarasTotais::TarasTotais(TF_PesagemDesossaDetalhe& tela)
    : ParteTela(tela), modeloPesagens_(std::make_unique<ModeloConsulta>(Q_Principal))
{
    Q_Total.setSql(consultas::taras::totais());
    Q_Principal.setSql(consultas::taras::pesagens());
    // Read again after every weighing: planned once per session.
    Q_Total.setPrepared(true);
    Q_Principal.setPrepared(true);
    Q_Recipiente.setSql(consultas::taras::recipientes());
    colunasGrade(TituloEtiquetaRastreabilidade());
    // NUMERO shows as "0000".
    modeloPesagens_->estilo = [this](int linha, int coluna, int papel) -> QVariant {
        if (papel != Qt::DisplayRole || modeloPesagens_->campo(coluna) != u"NUMERO")
            return {};
        // 7 shows as "0007"; a null number gives an empty QVariant instead of "0000".
        const db::Value numero = modeloPesagens_->valor(linha, coluna);
        return numero.isNull() ? QVariant() : QVariant(FormataZeros(numero.asFloat(), 4, 0));
    };
    ui().DBGrid1->setModel(modeloPesagens_.get());
    // Setting a model gives a Qt view a new selection model, so the current row is followed from
    // here on, after setModel.
    modeloPesagens_->acompanharLinhaAtual(ui().DBGrid1);
}

// The grid belongs to the screen's ui, which must still exist here. It lets go of the model before
// the members, and the model with them, are destroyed.
TarasTotais::~TarasTotais() { ui().DBGrid1->setModel(nullptr); }

// Rounds the absolute value first and puts the sign back last, so the padding never lands before
// the minus. FormataZeros(-12.3456, 4, 3) rounds to 12.346, gets two zeros and gives "-0012.346"
// with the local separator. A value that rounds to zero, such as -0.0004, loses its sign.
QString TarasTotais::FormataZeros(double valor, int digitosInteiros, int decimais)
{
    const double arredondado = std::round(std::abs(valor) * std::pow(10.0, decimais)) / std::pow(10.0, decimais);
    const QString texto = QString::number(arredondado, 'f', decimais);
    // Counts the digits before the point. Without decimals the text has no point to find, so its
    // whole length counts.
    const int inteiros = decimais > 0 ? int(texto.indexOf(u'.')) : int(texto.size());
    // Numbers longer than the requested width are not cut: qMax keeps the padding at zero or more.
    QString resultado = QString(qMax(0, digitosInteiros - inteiros), u'0') + texto;
    resultado.replace(u'.', formatoNumerico::separadorDecimal());
    return valor < 0 && arredondado != 0 ? QStringLiteral("-") + resultado : resultado;
}

// ---------------------------------------------------------------- tares

double TarasTotais::TaraTotal() const
{
    // The container part is not read from its widgets but from the state, where setTaraRecipiente
    // left it. That method also zeroes the trolley and hook-rack fields while a container is in
    // use, so the two kinds of tare do not add up. Example: 12.5 + 8 + 0 + 1.5 gives 22.
    return ui().NumEdit1->Value() + ui().edtTaraGancheira->Value() + estado().vTaraTotalRecipiente +
           ui().edtTaraBalancim->Value();
}

void TarasTotais::MostraTaraTotal() { ui().Label19->setText(comSinalMenos(TaraTotal())); }

double TarasTotais::PesoBruto() const
{
    // The label's text is the source of the gross weight, so it is parsed with the same decimal
    // separator the screen's numbers are written with.
    return TNumEdit::LerValor(ui().Label8->text(), formatoNumerico::separadorDecimal());
}

// Not limited to zero: an empty scale with a tare of 22 gives -22.
double TarasTotais::PesoLiquido() const { return PesoBruto() - TaraTotal(); }

void TarasTotais::MostraTaraELiquido()
{
    MostraTaraTotal();
    ui().Label22->setText(tresCasas(PesoLiquido()));
}

// isVisibleTo tells whether the panel would show once the screen does, so the answer also holds
// while the screen itself is still hidden.
bool TarasTotais::painelRecipienteVisivel() const { return ui().pnlRecipienteIndustrial->isVisibleTo(&tela()); }

QString TarasTotais::codigoProdutoDoCampo() const { return ui().Edit3->text().trimmed(); }

void TarasTotais::CarregaTaraParametros()
{
    EstadoPesagem& e = estado();
    db::Query& q = taraParametros_;
    // What the opening read serves once: the next call reads the parameters again.
    const auto lida = qScopeGuard([&q] { q.close(); });
    // With a container the trolley and hook-rack tares do not apply: their copies in the state go
    // to 0, and tara_fixa and the fields are left alone.
    if (painelRecipienteVisivel()) {
        e.tara_carretilha_produto = 0;
        e.tara_gancheira_produto = 0;
        return;
    }
    e.tara_fixa = false;
    // An active query means its rows came with the screen's opening reads; otherwise it is
    // prepared and opened here.
    if (!q.active())
        PreparaTaraParametros().open();
    bool habilita = true;
    // A company without a parameter row counts as having no fixed tare, and both fields stay open
    // for typing.
    if (!q.eof()) {
        e.tara_fixa = q.fieldByName(QStringLiteral("TARA_FIXA_DESOSSA")).asInteger() == 1;
        if (e.tara_fixa) {
            ui().NumEdit1->setValue(q.fieldByName(QStringLiteral("TARA_CARRETILHA")).asFloat());
            ui().edtTaraGancheira->setValue(q.fieldByName(QStringLiteral("TARA_GANCHEIRA")).asFloat());
        }
        // A fixed tare locks both fields; without one they keep what they held.
        habilita = !e.tara_fixa;
    }
    ui().NumEdit1->setEnabled(habilita);
    ui().edtTaraGancheira->setEnabled(habilita);
    // Copied from the fields after the choice above, so the state matches what is shown whether
    // the tare was fixed or typed.
    e.tara_carretilha_produto = ui().NumEdit1->Value();
    e.tara_gancheira_produto = ui().edtTaraGancheira->Value();
}

// Returns the query bound but not opened, so the caller can open it alone or send it with other
// reads. Closing it first keeps old rows from passing for a fresh read in CarregaTaraParametros,
// which tests active().
db::Query& TarasTotais::PreparaTaraParametros()
{
    taraParametros_.close();
    taraParametros_.setSql(consultas::taras::taraParametros());
    taraParametros_.paramByName(CODIGO_EMPRESA).setFloat(tela().ciclo.codigoEmpresa());
    return taraParametros_;
}

double TarasTotais::LeParametroPCP(const QString& coluna)
{
    // The column goes into the statement's text: only a plain name.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A column name cannot be bound as a parameter. "TARA_GANCHEIRA" passes; an empty name, one
    // with a space or one starting with a digit is logged and gives 0.
    if (!nome.match(coluna).hasMatch()) {
        qCWarning(lcProduction) << "Coluna de parâmetro inválida:" << coluna;
        return 0;
    }
    try {
        db::Query q;
        q.setSql(consultas::taras::parametroPCP(coluna));
        q.paramByName(CODIGO_EMPRESA).setFloat(tela().ciclo.codigoEmpresa());
        q.open();
        // No row gives 0, as does a failed read below, so the caller cannot tell a missing
        // parameter from a tare of zero.
        return q.eof() ? 0 : q.field(0).asFloat();
    } catch (const std::exception& erro) {
        qCWarning(lcProduction) << erro.what();
        return 0;
    }
}

// Returns true when the value was refused, and the caller must then stop before recalculating.
// Zero is accepted. v_erro is raised here and not lowered when a later value passes.
bool TarasTotais::recusaTaraNegativa(TNumEdit* campo, const QString& mensagem)
{
    if (campo->Value() >= 0)
        return false;
    Interacao::Pedido pedido;
    pedido.texto = mensagem;
    pedido.fonte = 20;
    tela().ciclo.TocarSom(1);
    Interacao::atual().mensagem(pedido);
    // A disabled field cannot take the focus, which is the case while the tare is fixed.
    if (campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
    estado().v_erro = true;
    return true;
}

void TarasTotais::NumEdit1Exit()
{
    if (recusaTaraNegativa(ui().NumEdit1, MsgTaraCarretilhaNegativa()))
        return;
    // The focus moves on to the product code only while DBLookupComboBox1 is enabled.
    if (ui().DBLookupComboBox1->isEnabled())
        ui().Edit3->setFocus(Qt::OtherFocusReason);
    MostraTaraELiquido();
}

void TarasTotais::edtTaraGancheiraExit()
{
    if (recusaTaraNegativa(ui().edtTaraGancheira, MsgTaraGancheiraNegativa()))
        return;
    // With the container panel showing, the hook-rack field takes no part in the weighing, so the
    // labels and Edit2 stay as they are.
    if (painelRecipienteVisivel())
        return;
    MostraTaraTotal();
    const double liquido = PesoLiquido();
    // Padded here, so 12.346 shows as "0012.346", while MostraTaraELiquido writes it without
    // padding. The same net weight goes to Edit2.
    ui().Label22->setText(FormataZeros(liquido, 4, 3));
    ui().Edit2->setValue(liquido);
}

// ---------------------------------------------------------------- hook rack

void TarasTotais::mostraTaraGancheira(bool marcada)
{
    ui().lblTaraGancheira->setVisible(marcada);
    ui().edtTaraGancheira->setVisible(marcada);
}

void TarasTotais::cbGancheiraClick()
{
    EstadoPesagem& e = estado();
    // The setChecked below can bring control back into this handler; the flag makes that inner
    // call return at once.
    if (e.alterandoGancheira)
        return;
    const bool marcada = ui().cbGancheira->isChecked();
    mostraTaraGancheira(marcada);
    // The tare follows the box when it changes; run again on the same state
    // (F8 after putting the product's tare), the tare in the field stays.
    if (marcada != gancheiraAplicada_)
        ui().edtTaraGancheira->setValue(marcada ? e.vTaraCarretilha : 0);
    // Remembered so that the next call can tell a real change of the box from a repeated run.
    gancheiraAplicada_ = marcada;

    e.alterandoGancheira = true;
    if (recusaGancheiraEmLeitura()) {
        ui().cbGancheira->setChecked(!marcada);
        mostraTaraGancheira(!marcada);
        gancheiraAplicada_ = !marcada;
    } else {
        ui().SpinGancheira->setEnabled(marcada);
        // Without a rack the piece count goes back to 1 and its field is locked.
        if (!marcada)
            ui().SpinGancheira->setValue(1);
    }
    e.alterandoGancheira = false;

    MostraTaraTotal();
    // Label22 now holds the tare with its minus sign, not a net weight. After SpeedButton4Click,
    // edtTaraGancheiraExit writes the net weight over it.
    ui().Label22->setText(ui().Label19->text());
}

bool TarasTotais::recusaGancheiraEmLeitura()
{
    // When no callback was set, no reading is taken to be open. A refusal also shows the message,
    // so each extra call would show it again.
    if (!LeituraEtiquetasAberta || !LeituraEtiquetasAberta())
        return false;
    ExibeMensagemGrande(MsgGancheiraEmLeitura(), 25);
    return true;
}

// Toggles the hook rack. Turning it on looks for a tare in this order: the product's own, then the
// company's fixed one if a key or button started the action, then 0. A product tare of 8.5 is used
// even when the company has a fixed one.
void TarasTotais::SpeedButton4Click(bool porTecla)
{
    tela().modos.FechaPesagem();
    // The rack's labels are being read: the rack stays as it is, refused once.
    if (recusaGancheiraEmLeitura())
        return;
    if (ui().cbGancheira->isChecked()) {
        ui().cbGancheira->setChecked(false);
    } else {
        if (ui().Panel3->isVisibleTo(&tela()) && ui().SpinGancheira->isEnabled())
            ui().SpinGancheira->setFocus(Qt::ShortcutFocusReason);
        ui().lblTaraGancheira->setVisible(false);
        // Ticked before the tare is written: on a change of the box the click handler puts in a
        // tare of its own, which would otherwise replace the product's.
        ui().cbGancheira->setChecked(true);

        db::Query q;
        q.setSql(consultas::taras::taraProduto());
        q.paramByName(CODIGO_PRODUTO).setString(codigoProdutoDoCampo());
        q.open();
        const double taraGancheira = q.eof() ? 0 : q.fieldByName(QStringLiteral("TARA_GANCHEIRA")).asFloat();
        const double taraBalancim = q.eof() ? 0 : q.fieldByName(QStringLiteral("TARA_BALANCIM")).asFloat();
        if (taraGancheira > 0) {
            ui().edtTaraGancheira->setValue(taraGancheira);
            Interacao::atual().mensagemDlg(MsgTaraGancheiraProduto(), Interacao::Icone::Informacao, QMessageBox::Ok);
        } else if (estado().tara_fixa && porTecla) {
            ui().edtTaraGancheira->setValue(LeParametroPCP(QStringLiteral("TARA_GANCHEIRA")));
            Interacao::atual().mensagemDlg(MsgTaraGancheiraFixa(), Interacao::Icone::Informacao, QMessageBox::Ok);
        } else {
            ui().edtTaraGancheira->setValue(0);
        }
        // The beam tare comes from the product alone, and is 0 when the product has no row.
        ui().edtTaraBalancim->setValue(taraBalancim);
    }
    // The order matters: cbGancheiraClick leaves the tare in Label22, and edtTaraGancheiraExit
    // then works out the net weight from the tares just set.
    cbGancheiraClick();
    edtTaraGancheiraExit();
}

void TarasTotais::SpeedButton2Click(bool porTecla)
{
    tela().modos.FechaPesagem();
    // The action goes to the tare in use: the container list when its panel shows, otherwise the
    // trolley field. With a fixed tare that field is locked, so the user gets the message instead
    // of the focus.
    if (painelRecipienteVisivel())
        ui().cmbRecipienteIndustrial->setFocus(Qt::ShortcutFocusReason);
    else if (estado().tara_fixa && porTecla)
        Interacao::atual().mensagemDlg(MsgTaraCarretilhaFixa(), Interacao::Icone::Informacao, QMessageBox::Ok);
    else
        ui().NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

// ---------------------------------------------------------------- containers

void TarasTotais::AtualizaPaineisTara()
{
    // The panels come first, because SugereRecipiente does nothing while the container panel is
    // hidden and needs the list loaded. The tare comes last, because the suggestion changes the
    // container and the rods without recalculating.
    habilitaPaineisTara(ui().Edit3->text());
    SugereRecipiente();
    setTaraRecipiente();
}

void TarasTotais::habilitaPaineisTara(const QString& codigoProduto)
{
    db::Query q;
    q.setSql(consultas::taras::recipienteProduto());
    q.paramByName(CODIGO_PRODUTO).setString(codigoProduto.trimmed());
    q.open();
    const bool usaRecipiente = !q.eof() && q.fieldByName(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).asInteger() == 1;
    // The hook-rack panel is also used in feLeitor mode, even for a product that takes a
    // container. The container total is not recalculated on this path; in AtualizaPaineisTara the
    // later setTaraRecipiente clears it.
    if (!usaRecipiente || modo() == feLeitor) {
        ui().pnlRecipienteIndustrial->setVisible(false);
        ui().pnlTaraGancheira->setVisible(true);
        estado().vtaraVara = 0;
        return;
    }
    ui().pnlTaraGancheira->setVisible(false);
    ui().pnlRecipienteIndustrial->setVisible(true);
    abreRecipientes();
    // Set before setTaraRecipiente, which multiplies it by the number of rods.
    estado().vtaraVara = q.fieldByName(QStringLiteral("TARA_VARA")).asFloat();
    setTaraRecipiente();
}

// Fills the combo box in the order of the query's rows, so that a combo index is also a row of
// Q_Recipiente. recipienteNaLinha depends on this: sorting or filtering the combo box alone would
// pick another container's weight.
void TarasTotais::abreRecipientes()
{
    QComboBox* combo = ui().cmbRecipienteIndustrial;
    // Taken before clear(), which drops it, so that reloading the list keeps the user's container.
    const QVariant escolhido = combo->currentData();
    Q_Recipiente.close();
    Q_Recipiente.open();
    combo->clear();
    for (int i = 0; i < Q_Recipiente.recordCount(); ++i) {
        Q_Recipiente.moveTo(i);
        combo->addItem(Q_Recipiente.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                       Q_Recipiente.fieldByName(QStringLiteral("CODIGO")).asFloat());
    }
    Q_Recipiente.first();
    const int indice = escolhido.isValid() ? combo->findData(escolhido) : -1;
    // Falls back to the first container when the earlier one is gone, and to no selection when the
    // list is empty.
    combo->setCurrentIndex(indice >= 0 ? indice : (combo->count() > 0 ? 0 : -1));
}

db::Value TarasTotais::recipienteNaLinha(int linha, const QString& coluna)
{
    // Covers the -1 of a combo box without a selection: the result is an empty value and the query
    // does not move. A valid row does move the query's current record.
    if (linha < 0 || linha >= Q_Recipiente.recordCount())
        return {};
    Q_Recipiente.moveTo(linha);
    return Q_Recipiente.fieldByName(coluna);
}

double TarasTotais::pesoRecipienteEscolhido()
{
    return recipienteNaLinha(ui().cmbRecipienteIndustrial->currentIndex(), QStringLiteral("PESO")).asFloat();
}

void TarasTotais::setTaraRecipiente()
{
    EstadoPesagem& e = estado();
    double pesoRecipiente = 0;
    if (Q_Recipiente.active() && painelRecipienteVisivel()) {
        pesoRecipiente = pesoRecipienteEscolhido();
        const double varas = ui().edtVaras->Value();
        e.vTaraTotalVara = varas * e.vtaraVara;
        e.vTaraTotalRecipiente = e.vTaraTotalVara + pesoRecipiente;
        // Zeroed because TaraTotal adds these fields too, and the container replaces them.
        ui().NumEdit1->setValue(0);
        ui().edtTaraGancheira->setValue(0);
    } else {
        // Without a container the rods go back to 0 as well, so an old count does not return with
        // the next container product.
        e.vTaraTotalRecipiente = 0;
        ui().edtVaras->setValue(0);
        e.vTaraTotalVara = 0;
    }
    ui().lblTaraCarrinho->setText(tresCasas(pesoRecipiente));
    ui().lblTaraVara->setText(tresCasas(e.vTaraTotalVara));
    ui().lblTaraTotalRecipiente->setText(tresCasas(e.vTaraTotalRecipiente));
    // "Tara" is always the whole tare the reading subtracts, never the container's part alone.
    MostraTaraTotal();
}

void TarasTotais::SugereRecipiente()
{
    if (!painelRecipienteVisivel())
        return;
    db::Query q;
    q.setSql(consultas::taras::ultimoRecipiente());
    q.paramByName(CODIGO_PRODUTO).setString(codigoProdutoDoCampo());
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setFloat(lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
    q.open();
    QComboBox* combo = ui().cmbRecipienteIndustrial;
    const db::Value recipiente = q.eof() ? db::Value() : q.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"));
    // With no earlier use on this production line, the first container is proposed and the rods
    // stay as they are.
    if (recipiente.isNull()) {
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        return;
    }
    ui().edtVaras->setValue(q.fieldByName(QStringLiteral("QTDE_VARA")).asFloat());
    // The combo box stores CODIGO but the suggestion is an ID_RECIPIENTE_INDUSTRIAL, so the match
    // is made on the query's rows, whose positions equal the combo indexes. If none matches, the
    // selection does not change.
    for (int linha = 0; linha < Q_Recipiente.recordCount(); ++linha)
        if (recipienteNaLinha(linha, QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asFloat() == recipiente.asFloat())
            combo->setCurrentIndex(linha);
}

void TarasTotais::cmbRecipienteIndustrialCloseUp() { setTaraRecipiente(); }

void TarasTotais::edtVarasExit() { setTaraRecipiente(); }

// ---------------------------------------------------------------- numbering and grid

double TarasTotais::AtualizaNumeroCarcaca()
{
    const double ordem = tela().ordem.ordemAtual(ID_ORDEM_PRODUCAO).asFloat();
    // A unit that holds the order's lock knows its next number already.
    const UnidadePesagem* unidade = UnidadePesagem::atual();
    // An empty optional means the unit has no number for this order, and ProximoNumeroPesagem
    // supplies it. The result stays in the state, from where LimpaDados shows it, so this has to
    // run before that.
    const std::optional<double> daUnidade = unidade ? unidade->numeroSeguinte(ordem) : std::nullopt;
    estado().numero_carcaca = daUnidade ? *daUnidade : gravacao::ProximoNumeroPesagem(ordem);
    return estado().numero_carcaca;
}

void TarasTotais::colunasGrade(const QString& tituloEtiqueta)
{
    // All the columns are defined again even when just the last title changes, as it does in
    // TituloColunaEtiqueta.
    modeloPesagens_->definirColunas({
        {QStringLiteral("DESCRICAO_PRODUTO"), TextoPesagem::tr("Produto")},
        {QStringLiteral("ESPECIE"), TextoPesagem::tr("Espécie")},
        {QStringLiteral("NUMERO"), TextoPesagem::tr("Número")},
        {QStringLiteral("PESO"), TextoPesagem::tr("Peso"), 3},
        {QStringLiteral("TIPIFICACAO"), TextoPesagem::tr("Tipificação")},
        {QStringLiteral("QUALIDADE"), TextoPesagem::tr("Qualidade")},
        {QStringLiteral("NUMERO_LOTE"), TextoPesagem::tr("Lote")},
        {QStringLiteral("DESCRICAO_FORMA_ENTRADA"), TextoPesagem::tr("Entrada")},
        {QStringLiteral("ETIQUETA_RASTREABILIDADE"), tituloEtiqueta},
    });
}

void TarasTotais::TituloColunaEtiqueta()
{
    const bool reprocesso = lista().ordem(QStringLiteral("OPERACAO")).asString() == u"R";
    colunasGrade(reprocesso ? TituloEtiquetaReprocesso() : TituloEtiquetaRastreabilidade());
}

void TarasTotais::bindGradePesagens()
{
    // Closes and binds but does not open: AbrirGradePesagens opens the query through the model,
    // AtualizaGrids in a batch.
    Q_Principal.close();
    Q_Principal.paramByName(ID_ORDEM_PRODUCAO).setFloat(tela().ordem.ordemAtual(ID_ORDEM_PRODUCAO).asFloat());
    Q_Principal.paramByName(QStringLiteral("ID_LOCAL_PRODUCAO")).setInteger(lista().LocalProducao);
}

void TarasTotais::AbrirGradePesagens()
{
    bindGradePesagens();
    modeloPesagens_->reabrir();
    gradeAberta();
}

void TarasTotais::gradeAberta()
{
    // F10 reverses the last weighing: only while the grid has rows.
    ui().SpeedButton11->setEnabled(Q_Principal.recordCount() > 0);
}

// ---------------------------------------------------------------- totals

TarasTotais::AdiaGrids::~AdiaGrids() noexcept(false)
{
    // Leaving on an error, the refresh stays due (the next confirmation does it)
    // and the error goes on as it came.
    if (--taras_.adiamentos_ == 0 && std::uncaught_exceptions() == excecoes_)
        taras_.AtualizaGridsPendentes();
}

void TarasTotais::AtualizaGridsPendentes()
{
    if (gridsPendentes_) {
        // The count drops to zero for this call, or AtualizaGrids would put the refresh off again.
        // The guard restores it even when the refresh throws: with two AdiaGrids alive it goes 2,
        // 0, 2, and their destructors still count down correctly.
        const int adiamentos = std::exchange(adiamentos_, 0);
        const auto volta = qScopeGuard([&] { adiamentos_ = adiamentos; });
        AtualizaGrids();
    }
}

void TarasTotais::AtualizaGrids()
{
    if (adiamentos_ > 0) {
        gridsPendentes_ = true;
        return;
    }
    gridsPendentes_ = false;
    OrdemLoteProduto& ordem = tela().ordem;
    const double tabela = ordem.ordemAtual(ID_TABELA_PCP).asFloat();
    const QString produtoOrdem = ordem.ordemAtual(CODIGO_PRODUTO).asString().trimmed();
    const QString produto = codigoProdutoDoCampo();
    Q_Total.close();
    Q_Total.paramByName(ID_TABELA_PCP).setFloat(tabela);
    // With an empty product field the totals are those of the order's own product.
    Q_Total.paramByName(CODIGO_PRODUTO).setString(produto.isEmpty() ? produtoOrdem : produto);
    Q_Total.paramByName(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL")).setString(produtoOrdem);
    Q_Total.paramByName(QStringLiteral("TIPO_LINHA")).setString(lista().ordem(QStringLiteral("ORIGEM")).asString());
    Q_Total.paramByName(QStringLiteral("DATA_PRODUCAO")).setDate(dataDaLista(tela().janelaLista()));
    Q_Total.paramByName(ID_ORDEM_PRODUCAO).setFloat(ordem.ordemAtual(ID_ORDEM_PRODUCAO).asFloat());
    // The totals and the order's weighings answer nothing to each other: one round trip.
    bindGradePesagens();
    {
        // The batch opens Q_Principal without going through the model, so the model is told
        // afterwards. As a guard it also runs when the batch throws, since the rows the grid was
        // showing were closed by then.
        const auto grade = qScopeGuard([this] { modeloPesagens_->atualizar(); });
        db::Batch leitura;
        leitura.open(Q_Total);
        leitura.open(Q_Principal);
        leitura.run();
    }
    gradeAberta();
    // Called by hand, once the batch has opened Q_Total, whose fields it reads.
    Q_TotalAfterOpen();

    if (TF_ControleParadaProducao* parada = tela().janelaLista().F_ControleParadaProducao)
        parada->setIdTabelaPCP(tabela);

    const QString origem = lista().ordem(QStringLiteral("ORIGEM")).asString();
    const bool industrial = origem == u"I";
    // Origin "P" shows the day, order and product panels. "I" shows the product panel alone,
    // without its quantities, and any other origin shows the order and product panels.
    ui().pnlTotalDia->setVisible(origem == u"P");
    ui().pnlTotalOP->setVisible(!industrial);
    ui().pnlTotalProduto->setVisible(true);
    for (QWidget* w : {ui().lblQtdeRegistradaProduto, ui().lblQtdeRestanteProduto, ui().lblUnidadeRegistradaProduto})
        w->setVisible(!industrial);
    // Reset on each refresh, because an earlier order of origin "I" may have left another unit in
    // lblKgProduto.
    for (QLabel* kg : {ui().lblKgDia, ui().lblKgOP, ui().lblKgProduto})
        kg->setText(QStringLiteral("KG"));
    if (industrial)
        ui().lblKgProduto->setText(Q_Total.fieldByName(QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")).asString());

    // The field shows ID_TABELA_PCP, not ID_ORDEM_PRODUCAO.
    ui().txtOrdemProducao->setText(ordem.ordemAtual(ID_TABELA_PCP).asString());
}

void TarasTotais::Q_TotalAfterOpen()
{
    struct Painel {
        const char* nivel;
        QLabel *unidade, *qtdeRegistrada, *qtdeRestante, *pesoRegistrado, *pesoRestante;
    };
    // Each level is the ending of its column names: "QTDE_RESTANTE_" and "OP" read
    // QTDE_RESTANTE_OP. A level added here needs all five columns in the totals query.
    const Painel paineis[] = {
        {"DIA", ui().lblUnidadeRegistradaDia, ui().lblQtdeRegistradaDia, ui().lblQtdeRestanteDia,
         ui().lblPesoRegistradoDia, ui().lblPesoRestanteDia},
        {"OP", ui().lblUnidadeRegistradaOP, ui().lblQtdeRegistradaOP, ui().lblQtdeRestanteOP,
         ui().lblPesoRegistradoOP, ui().lblPesoRestanteOP},
        {"PRODUTO", ui().lblUnidadeRegistradaProduto, ui().lblQtdeRegistradaProduto, ui().lblQtdeRestanteProduto,
         ui().lblPesoRegistradoProduto, ui().lblPesoRestanteProduto},
    };
    for (const Painel& p : paineis) {
        const QString n = QLatin1String(p.nivel);
        auto campo = [&](const char* coluna) { return Q_Total.fieldByName(QLatin1String(coluna) + n); };
        p.unidade->setText(campo("UNIDADE_REGISTRADA_").asString());
        p.qtdeRegistrada->setText(quantidade(campo("QTDE_REGISTRADA_")));
        p.qtdeRestante->setText(quantidade(campo("QTDE_RESTANTE_")));
        p.pesoRegistrado->setText(peso(campo("PESO_REGISTRADO_")));
        p.pesoRestante->setText(peso(campo("PESO_RESTANTE_")));
    }
    // No yield until a weighing of the order consumed a raw-material box.
    const db::Value rendimento = Q_Total.fieldByName(QStringLiteral("RENDIMENTO_OP"));
    ui().lblRendimentoOP->setText(rendimento.isNull() ? QStringLiteral("-") : peso(rendimento));
    ui().lblKgHoraOP->setText(peso(Q_Total.fieldByName(QStringLiteral("KG_HORA_OP"))));
}

void TarasTotais::TestaNumeracaoPecas()
{
    AtualizaGrids();
    // With exactly zero remaining, the order's status is not touched and the three lists are not
    // enabled.
    if (Q_Total.fieldByName(QStringLiteral("RESTANTES")).asFloat() == 0)
        return;
    EstadoPesagem& e = estado();
    // The status is written once there is at least one weighing, and AtualizouOrdem keeps later
    // calls from sending the same update again.
    if (!e.AtualizouOrdem && Q_Principal.active() && !Q_Principal.eof()) {
        db::Query q;
        q.setSql(consultas::taras::situacaoOrdem());
        q.paramByName(QStringLiteral("SITUACAO")).setString(QStringLiteral("P"));
        q.paramByName(ID_ORDEM_PRODUCAO).setFloat(Q_Principal.fieldByName(ID_ORDEM_PRODUCAO).asFloat());
        q.execSql();
        e.AtualizouOrdem = true;
    }
    for (QWidget* w : {ui().DBLookupComboBox1, ui().DBLookupComboBox2, ui().DBLookupComboBox3})
        w->setEnabled(true);
}

// ---------------------------------------------------------------- after a weighing

void TarasTotais::LimpaDados(bool reabreGrade)
{
    EstadoPesagem& e = estado();
    ui().Label8->setText(QStringLiteral("0.0"));
    ui().Label22->setText(QStringLiteral("0.0"));
    const int m = modo();
    // In the two reader modes the weighing state is reset too, except for an order of operation
    // "R" or a movement of "S", which keep the weighing going.
    if ((m == feLeitor || m == feLeitorBalanca) && tela().ordem.ordemAtual(QStringLiteral("OPERACAO")).asString() != u"R"
        && e.vFormaMovimentacao != u"S") {
        e.Nova_Pesagem = false;
        e.PermiteGravar = false;
        e.Pesando = false;
    }
    if (reabreGrade)
        AbrirGradePesagens();
    // Shows the number already in the state; it is not worked out again here.
    ui().Edit1->setValue(e.numero_carcaca);
    // With versaoControleEstoque 1 the weight in Edit2 and the manual quantity survive the
    // clearing.
    if (e.versaoControleEstoque != 1) {
        ui().Edit2->setValue(0);
        ui().nEdtQtdManual->setValue(1);
    }
    // Back to the first entry, or to no selection when a list is empty.
    for (QComboBox* lista : {ui().DBLookupComboBox1, ui().DBLookupComboBox3, ui().DBLookupComboBox2})
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}
