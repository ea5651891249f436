/*
 * Collects the labels of one hook rack in a list and a grid, and lets OK through once at least
 * qtd_registros of them were read. A code typed here is handed to the screen's reader part, and
 * the window learns whether it was accepted only by seeing qEtq grow. In this code adiciona is
 * what extends the list, and it refreshes the counters each time. OK, cancel and reject all finish
 * through encerra, whose flag tells closeEvent that a result was chosen.
 */
#include "production/pesagem/TF_PesagemDesossaLeituraEtiqueta.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/Textos.h"
#include "production/CaixaLetras.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"
#include "ui_TF_PesagemDesossaLeituraEtiqueta.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>

namespace {
// A counter as "000" (a negative one keeps its sign in front).
QString contador(int n) { return TarasTotais::FormataZeros(n, 3, 0); }

// The screen reads labels with the keyboard reader.
bool leitorDeTeclado(const TF_PesagemDesossaDetalhe& tela)
{
    // Both must hold: an entry mode that uses the reader, and reader type "L". A serial reader,
    // type "S", gives false even in a reader mode.
    return modoComLeitor(tela.cxRadioGroup1->checkedId()) && tela.estado.parametroPeriferico.TipoLeitor == u"L";
}
} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(TF_PesagemDesossaDetalhe& tela)
    : TFilter5(&tela), tela_(tela), ui(new Ui::TF_PesagemDesossaLeituraEtiqueta)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    setWindowTitle(tr("Etiquetas Lidas"));
    // Not modal, always on top of the weighing screen, without a close box.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    cbCodBarManual = ui->cbCodBarManual;
    edtCodBarManual = ui->edtCodBarManual;
    lblGancheira = ui->lblGancheira;
    lblLidas = ui->lblLidas;
    lblRestantes = ui->lblRestantes;
    DBGrid1 = ui->DBGrid1;
    DBGrid1->setColumnWidth(0, 70);
    FixarMaiusculas(edtCodBarManual);
    edtCodBarManual->installEventFilter(this);
    connect(cbCodBarManual, &QCheckBox::toggled, this, guardado([this] { cbCodBarManualClick(); }));
    auto* f12 = new QAction(this);
    f12->setShortcut(Qt::Key_F12);
    addAction(f12);
    // F12 works only while the box is enabled, so it cannot switch manual entry off when showEvent
    // has locked it on.
    connect(f12, &QAction::triggered, this, [this] {
        if (cbCodBarManual->isEnabled())
            cbCodBarManual->toggle();
    });
    AtualizaResumoEtiquetas();
}

TF_PesagemDesossaLeituraEtiqueta::~TF_PesagemDesossaLeituraEtiqueta()
{
    // Removed before the widgets go, so a focus change during destruction no longer starts a
    // reading.
    edtCodBarManual->removeEventFilter(this);
    delete ui;
}

// ------------------------------------------------------------ the list

void TF_PesagemDesossaLeituraEtiqueta::adiciona(EtiquetaLida etiqueta)
{
    // Ids start at 1 and follow the list size: with two labels read, the next gets 3. They stay
    // unique only while nothing is taken out of qEtq.
    etiqueta.ID_ETIQUETA = int(qEtq.size()) + 1;
    etiqueta.CODBAR_ETIQUETA = etiqueta.CODBAR_ETIQUETA.left(40);
    qEtq.append(etiqueta);
    const int linha = DBGrid1->rowCount();
    DBGrid1->insertRow(linha);
    DBGrid1->setItem(linha, 0, new QTableWidgetItem(QString::number(etiqueta.ID_ETIQUETA)));
    DBGrid1->setItem(linha, 1, new QTableWidgetItem(etiqueta.CODBAR_ETIQUETA));
    DBGrid1->scrollToBottom();
    AtualizaResumoEtiquetas();
}

// The pointer leads into qEtq itself, so use it before the next label is added; an unknown id
// gives a null pointer.
const EtiquetaLida* TF_PesagemDesossaLeituraEtiqueta::etiqueta(int idEtiqueta) const
{
    for (const EtiquetaLida& e : qEtq)
        if (e.ID_ETIQUETA == idEtiqueta)
            return &e;
    return nullptr;
}

bool TF_PesagemDesossaLeituraEtiqueta::contem(const QString& codigo) const
{
    for (const EtiquetaLida& e : qEtq)
        if (e.CODBAR_ETIQUETA == codigo)
            return true;
    return false;
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    const int lidas = int(qEtq.size());
    lblGancheira->setText(contador(qtd_registros));
    lblLidas->setText(contador(lidas));
    // With 10 expected and 3 read the labels show 010, 003 and 007.
    lblRestantes->setText(contador(qtd_registros - lidas));
    // Shows the new counts at once during a run of readings. It also delivers waiting events, so
    // other handlers can run before this returns.
    QCoreApplication::processEvents();
}

// ------------------------------------------------------------ manual entry

void TF_PesagemDesossaLeituraEtiqueta::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    // The screen's keyboard reader takes every label typed here as well.
    if (tela_.ui().CheckBox2->isChecked() && leitorDeTeclado(tela_)) {
        // If this changes the box, toggled runs cbCodBarManualClick, which enables the field and
        // moves the focus there. Locking the box afterwards keeps it that way.
        cbCodBarManual->setChecked(true);
        cbCodBarManual->setEnabled(false);
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    if (cbCodBarManual->isChecked()) {
        edtCodBarManual->setEnabled(true);
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
    } else {
        edtCodBarManual->setEnabled(false);
        // Text still in the field is discarded when manual entry is switched off.
        edtCodBarManual->clear();
    }
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    const QString texto = edtCodBarManual->text().trimmed();
    // Reading a code can take the focus away, for example through a message, and raise FocusOut
    // again; lendoManual_ stops the same text from being read twice.
    if (texto.isEmpty() || lendoManual_)
        return;
    lendoManual_ = true;
    const auto fim = qScopeGuard([this] { lendoManual_ = false; });
    // The list size is the only sign of success: 4 before and 5 after means the label was
    // accepted.
    const qsizetype antes = qEtq.size();
    tela_.leitor.LerCodigoBarraAcumulado(texto);
    if (qEtq.size() == antes)
        return; // refused: the text stays as typed
    edtCodBarManual->clear();
    // Returns the focus so that a keyboard reader can send the next label straight into the field,
    // unless the window was hidden or manual entry ended meanwhile.
    if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && leitorDeTeclado(tela_) && isVisible())
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
}

bool TF_PesagemDesossaLeituraEtiqueta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtCodBarManual && evento->type() == QEvent::FocusOut)
        executarGuardado([this] { edtCodBarManualExit(); });
    return TFilter5::eventFilter(objeto, evento);
}

// ------------------------------------------------------------ closing

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    // A false result stops OK before the labels are counted; SpeedButton1Click ignores the same
    // result, so cancelling still goes through.
    if (!LimpaControleAtivo())
        return;
    // Only too few labels hold the window open: 8 read of 10 is refused, 10 or more pass.
    if (qEtq.size() < qtd_registros) {
        ExibeMensagemGrande(TextoPesagem::tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!\rCancele a operação ou "
                                             "complete a leitura!")
                                .arg(QString::number(qEtq.size()), QString::number(qtd_registros)),
                            20);
        return;
    }
    encerra(QDialog::Accepted);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    LimpaControleAtivo();
    encerra(QDialog::Rejected);
}

// Sends Esc the same way as the cancel button, so the flag is set for it too.
void TF_PesagemDesossaLeituraEtiqueta::reject() { encerra(QDialog::Rejected); }

void TF_PesagemDesossaLeituraEtiqueta::encerra(int resultado)
{
    // Set before done, so that a close that follows is let through by closeEvent.
    resultadoDefinido_ = true;
    done(resultado);
}

void TF_PesagemDesossaLeituraEtiqueta::closeEvent(QCloseEvent* evento)
{
    if (resultadoDefinido_) {
        TFilter5::closeEvent(evento);
        return;
    }
    // Without a chosen result, a close request such as Alt+F4 is refused; passing it on would let
    // the dialog end as if cancelled.
    evento->ignore();
    ExibeMensagemGrande(TextoPesagem::tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair "
                          "desse tela!"),
                        20);
}
