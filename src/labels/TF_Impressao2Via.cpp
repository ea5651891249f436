/*
 * Runs the window that asks for a motive before a second copy of a box label is made.
 * idLoteEntrada has to be set before the window is shown; FormShow then loads the box and fills
 * the form, or rejects the dialog if the query finds none. edtMotivoExit checks the motive,
 * whether reached from the search, the Enter key, loss of focus or confirmation.
 * PreencherSegundaVia then copies the result into the label, taking the box number from the query,
 * which has to be still open.
 */
#include "labels/TF_Impressao2Via.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/MascaraNumero.h"
#include "common/TF_PesquisaGlobal5.h"
#include "labels/EtiquetaProducao.h"
#include "shell/RotinasBanco.h"
#include "ui_TF_Impressao2Via.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Zeros are kept on both sides of the decimal point: 0.5 shows with a leading zero and three
// decimals.
const QString kFormatoPeso = QStringLiteral("##,###,##0.000");
const QString kFormatoQuantidade = QStringLiteral("##,###,##0");

// A missing weight or tare counts as zero in the gross weight: 10.5 net and no tare give 10.5. The
// joins to product and material are inner, so a box lacking either yields no row and FormShow
// reports it as not found.
const QString kSqlEtiqueta = QStringLiteral(
    // The product code in five digits at least, never cut.
    "SELECT LPAD(P.CODIGO_PRODUTO, GREATEST(5, LENGTH(P.CODIGO_PRODUTO)), '0') || ' - ' || P.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       LE.NUMERO_LOTE, LE.QUANTIDADE, COALESCE(LE.PESO, 0) + COALESCE(LE.TARA_TOTAL, 0) PESO_BRUTO, LE.TARA_TOTAL,\n"
    "       LE.PESO PESO_LIQUIDO, LE.USUARIO_CRIACAO, LE.DATA_PRODUCAO, LE.NUMERO_CAIXA\n"
    "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
    "  JOIN ZENTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZENTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZENTA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = LE.ID_PARAMETRO_LOTE\n"
    "  LEFT JOIN ZENTA_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP\n"
    " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
    // A cancelled box (consumed by a weighing, too) is no box: it has no label to copy.
    "   AND COALESCE(LE.EXPEDIDO, 0) = 0\n"
    "   AND COALESCE(LE.CANCELADO, 0) = 0\n"
    "   AND LE.ID_ITEM_PEDIDO_LOTE IS NULL");

const QString kSqlMotivos =
    QStringLiteral("SELECT M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" FROM ZENTA_PCP.MOTIVO_SEGUNDA_VIA M");

// An empty code and a plain 0 both mean that no motive was given.
bool semMotivo(const QString& codigo) { return codigo.isEmpty() || codigo == u"0"; }

} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget* parent) : TFilter5(parent), ui(new Ui::TF_Impressao2Via)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_Impressao2Via"));
    setWindowTitle(tr("Impressão Segunda Via "));
    edtMotivo = ui->edtMotivo;
    btnMotivo = ui->btnMotivo;
    txtMotivo = ui->txtMotivo;
    Q_Etiqueta.setSql(kSqlEtiqueta);
    edtMotivo->installEventFilter(this);
    connect(btnMotivo, &QToolButton::clicked, this, guardado([this] { btnMotivoClick(); }));
}

TF_Impressao2Via::~TF_Impressao2Via() { delete ui; }

QString TF_Impressao2Via::numeroCaixa() const
{
    // Empty before the query is opened and when it found no box.
    return Q_Etiqueta.active() && !Q_Etiqueta.eof() ? Q_Etiqueta.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString()
                                                     : QString();
}

void TF_Impressao2Via::PreencherSegundaVia(etiquetaProducao::TEtiqueta& etiqueta) const
{
    etiqueta.seta2ViaImpressa = true;
    etiqueta.idLoteEntrada = idLoteEntrada;
    // Text that isn't a number would turn into 0 here, so this relies on SpeedButton2Click having
    // accepted the motive.
    etiqueta.idMotivoSegundaVia = db::Value(edtMotivo->text().trimmed().toDouble());
    etiqueta.numeroCaixa = numeroCaixa();
}

void TF_Impressao2Via::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    // After the window is up, so that closing it ends its modal run.
    QTimer::singleShot(0, this, guardado([this] { FormShow(); }));
}

void TF_Impressao2Via::mostrarMensagem(const QString& texto)
{
    Interacao::Pedido pedido;
    pedido.texto = texto;
    Interacao::atual().mensagemImpressaoEtiquetas(pedido);
}

void TF_Impressao2Via::FormShow()
{
    // Closed first, so that each showing of the window reads the box again with the current
    // idLoteEntrada.
    Q_Etiqueta.close();
    Q_Etiqueta.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setValue(idLoteEntrada, db::ValueType::Float);
    Q_Etiqueta.open();
    if (Q_Etiqueta.eof()) {
        mostrarMensagem(tr("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for expedida, "
                                       "utilize a reimpressão."));
        reject();
        return;
    }
    QApplication::beep();
    mostrarCaixa();
    edtMotivo->setFocus();
}

void TF_Impressao2Via::mostrarCaixa()
{
    const auto campo = [this](const char* nome) { return Q_Etiqueta.fieldByName(QLatin1String(nome)); };
    const auto peso = [&campo](const char* nome) { return FormatFloat(kFormatoPeso, campo(nome).asFloat()); };
    ui->txtProduto->setText(campo("DESCRICAO_PRODUTO").asString());
    ui->txtLote->setText(campo("NUMERO_LOTE").asString());
    ui->txtQuantidade->setText(FormatFloat(kFormatoQuantidade, campo("QUANTIDADE").asFloat()));
    ui->txtPesoBruto->setText(peso("PESO_BRUTO"));
    ui->txtTara->setText(peso("TARA_TOTAL"));
    ui->txtPesoLiquido->setText(peso("PESO_LIQUIDO"));
    ui->txtUsuario->setText(campo("USUARIO_CRIACAO").asString());
    const QDateTime producao = campo("DATA_PRODUCAO").asDateTime();
    ui->txtDataProducao->setText(producao.isValid() ? producao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    ui->txtNumeroSerie->setText(campo("NUMERO_CAIXA").asString());
}

void TF_Impressao2Via::btnMotivoClick()
{
    edtMotivo->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    db::Value escolhido;
    F_PesquisaGlobal5->Open(kSqlMotivos, 1, escolhido);
    if (escolhido.isNull())
        return;
    edtMotivo->setText(escolhido.asString());
    // Setting the text doesn't run the check, so it is called here to fill in the description.
    edtMotivoExit();
}

// Checks the typed code and shows its description. No motive counts as valid here and clears both
// fields, so the user can leave the field; SpeedButton2Click is what demands one. An unknown code
// returns false and stays in the field for correction.
bool TF_Impressao2Via::edtMotivoExit()
{
    const QString codigo = edtMotivo->text().trimmed();
    if (semMotivo(codigo)) {
        txtMotivo->clear();
        edtMotivo->clear();
        return true;
    }
    bool ok = false;
    const qint64 chave = codigo.toLongLong(&ok);
    // A code such as 12a fails the conversion and skips the database, ending in the same message
    // as an unknown number.
    const db::Value descricao = ok ? BuscaCampo(QStringLiteral("ZENTA_PCP.MOTIVO_SEGUNDA_VIA"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), db::Value(chave))
                                   : db::Value();
    if (descricao.isNull()) {
        mostrarMensagem(tr("Motivo Impressão 2ª Via não Localizado!"));
        txtMotivo->clear();
        return false;
    }
    txtMotivo->setText(descricao.asString());
    return true;
}

// F3 opens the search and Enter checks the code; both keys are consumed here. Leaving the field
// checks it too, except when another window is activated or a popup opens, since the user hasn't
// moved on to another field then.
bool TF_Impressao2Via::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtMotivo && !validandoMotivo_) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_F3) {
                executarGuardado([this] { btnMotivoClick(); });
                return true;
            }
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                executarGuardado([this] { edtMotivoExit(); });
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut
                   && static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason
                   && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
            // A code that is not a motive keeps the focus in the field.
            validandoMotivo_ = true;
            bool aceito = true;
            executarGuardado([this, &aceito] { aceito = edtMotivoExit(); });
            if (!aceito)
                edtMotivo->setFocus(Qt::OtherFocusReason);
            // Up to here the flag kept focus changes caused by the message window and by setFocus
            // from starting the check again.
            validandoMotivo_ = false;
        }
    }
    return TFilter5::eventFilter(objeto, evento);
}

void TF_Impressao2Via::SpeedButton2Click()
{
    // While the field has the focus, confirming goes on only if LimpaControleAtivo succeeds; with
    // the focus elsewhere, the code is checked directly below.
    if (edtMotivo->hasFocus() && !LimpaControleAtivo())
        return;
    if (!edtMotivo->hasFocus() && !edtMotivoExit())
        return;
    // Needed as well, because edtMotivoExit accepts an empty field.
    if (semMotivo(edtMotivo->text().trimmed())) {
        mostrarMensagem(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
        return;
    }
    TFilter5::SpeedButton2Click();
}
