/*
 * Turns one scanned or typed code into a weighing label or a hook rack to reverse, and lets OK act
 * only after a matching record was found. Reader packets and the typed field both end in processa,
 * which wipes the previous result, sorts the code by its first letter and calls mostraEtiqueta or
 * mostraGancheira. A single label is kept in the Etiqueta of the screen's estorno part, a rack in
 * etiqueta_gancheira, and SpeedButton2Click takes the rack path whenever the latter is filled. A
 * single label is merely marked as confirmed here, while a rack is reversed before the dialog is
 * accepted. The serial port is opened on show and closed on OK, on reject and on destruction.
 */
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"

#include "common/Estilo.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/MascaraNumero.h"
#include "db/Query.h"
#include "devices/RotinasPortas.h"
#include "production/pesagem/ConsultasEstornoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include "ui_TF_PesagemDesossaDetalheEstorno.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {
// These are object names looked up at run time with findChild, and limpaDetalhes uses the result
// directly, so each name here and in camposPeso has to match a label of the form.
const char* const camposDetalhe[] = {"Label22", "Label4", "Label18", "Label6", "Label8", "Label10", "Label20"};
const char* const camposPeso[] = {"Label14", "Label15", "Label16"};
} // namespace

TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe& tela)
    : TFilter5(&tela), tela_(tela), ui(new Ui::TF_PesagemDesossaDetalheEstorno)
{
    // Has to come first: the widget pointers copied from ui below are set only once the form is
    // built.
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    chkLeitor = ui->chkLeitor;
    chkManual = ui->chkManual;
    edtEtiqueta = ui->edtEtiqueta;
    SpeedButton3 = ui->SpeedButton3;
    leitor.ComPortLeitor().setObjectName(QStringLiteral("ComPort3"));
    leitor.DataPacketLeitor().setObjectName(QStringLiteral("ComDataPacket1"));
    // Codes end with CR LF unless the terminal's reader parameters say otherwise.
    leitor.DataPacketLeitor().definirFim(QStringLiteral("\r\n"));

    connect(&leitor, &LeitorSerial::codigo, this, guardado([this](const QString& t) { ComDataPacket1Packet(t); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guardado([this] { SpeedButton3Click(); }));
    connect(ui->mnuConfigurar, &QAction::triggered, this, guardado([this] { SpeedButton3Click(); }));
    connect(ui->mnuCancelar, &QAction::triggered, this, guardado([this] { SpeedButton1Click(); }));
    // F5 clicks OK only while it is enabled.
    connect(ui->mnuOk, &QAction::triggered, this, [this] {
        if (SpeedButton2->isEnabled())
            SpeedButton2->click();
    });
    // One signal covers both directions as long as the two radio buttons exclude each other:
    // choosing manual unchecks chkLeitor, which toggles it too.
    connect(chkLeitor, &QRadioButton::toggled, this, [this] { formaEntrada(); });
    for (QWidget* w : {static_cast<QWidget*>(chkLeitor), static_cast<QWidget*>(chkManual),
                       static_cast<QWidget*>(edtEtiqueta)})
        w->installEventFilter(this);
}

TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno()
{
    // Covers a dialog destroyed without OK or cancel; after either of those the port is already
    // closed and this does nothing.
    fecharLeitor();
    delete ui;
}

QString TF_PesagemDesossaDetalheEstorno::detalhe(const char* nome) const
{
    auto* l = findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QString();
}

void TF_PesagemDesossaDetalheEstorno::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    estilo::centralizaNaTela(this);
    // Runs at each show, so the peripheral settings are read again for the current company and
    // station before they decide the mode. Type "S" opens the port and starts in reader mode; with
    // another type the reader choice is disabled and typing is the only way in.
    executarGuardado([this] {
        parametroPeriferico =
            CarregarParametrizacaoPeriferico(qint32(RetornaEmpresaAtual().asInteger()), NomeEstacao());
        const bool serial = parametroPeriferico.TipoLeitor == u"S";
        SpeedButton3->setVisible(serial);
        if (serial)
            abrirLeitor();
        limpaDetalhes();
        edtEtiqueta->clear();
        chkLeitor->setEnabled(serial);
        if (serial) {
            chkLeitor->setChecked(true);
        } else {
            chkManual->setChecked(true);
            edtEtiqueta->setFocus();
        }
        // Called directly because toggled fires only on a change: if the wanted radio button was
        // already checked, the field would keep its old read-only state.
        formaEntrada();
        // In reader mode formaEntrada does not go through esquece, so OK has to be disabled here
        // as well.
        SpeedButton2->setEnabled(false);
    });
}

// ------------------------------------------------------------ the reader

void TF_PesagemDesossaDetalheEstorno::abrirLeitor()
{
    // A port that is missing or fails to open does not stop the dialog, as codes can still be
    // typed. The lamp below is set from the port's real state, so it turns red in both cases.
    try {
        fecharLeitor();
        if (PortaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor))
            leitor.abrir(parametroPeriferico);
    } catch (...) {
    }
    ui->ComLed3->setStyleSheet(leitor.aberto() ? QStringLiteral("background: green; border-radius: 8px;")
                                               : QStringLiteral("background: red; border-radius: 8px;"));
}

void TF_PesagemDesossaDetalheEstorno::fecharLeitor()
{
    // Exceptions stop here because the destructor calls this too, and one escaping from a
    // destructor would end the program.
    try {
        if (leitor.aberto())
            leitor.fechar();
    } catch (...) {
    }
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    // The menu action also leads here, even while the button is hidden for a reader that is not
    // serial, so visibility is tested again.
    if (!SpeedButton3->isVisible())
        return;
    leitor.configurar(this);
}

// ------------------------------------------------------------ the form

void TF_PesagemDesossaDetalheEstorno::limpaDetalhes()
{
    for (const char* nome : camposDetalhe)
        findChild<QLabel*>(QString::fromLatin1(nome))->clear();
    for (const char* nome : camposPeso)
        findChild<QLabel*>(QString::fromLatin1(nome))->setText(QStringLiteral("0.0"));
}

void TF_PesagemDesossaDetalheEstorno::formaEntrada()
{
    const bool manual = chkManual->isChecked();
    edtEtiqueta->setReadOnly(!manual);
    edtEtiqueta->setStyleSheet(manual ? QStringLiteral("background: white;")
                                      : QStringLiteral("background: palette(button);"));
    // Only the change to manual drops the label or rack found so far; going back to the reader
    // keeps it until the next code arrives.
    if (manual)
        esquece();
}

void TF_PesagemDesossaDetalheEstorno::esquece()
{
    limpaDetalhes();
    // A rack left here would win over a label read next, because SpeedButton2Click tests this
    // string first.
    etiqueta_gancheira.clear();
    LimparEtiqueta(tela_.estorno.Etiqueta);
    SpeedButton2->setEnabled(false);
}

bool TF_PesagemDesossaDetalheEstorno::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    if ((objeto == chkLeitor || objeto == chkManual) && (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut))
        static_cast<QWidget*>(objeto)->setStyleSheet(tipo == QEvent::FocusIn ? QStringLiteral("color: red;")
                                                                              : QStringLiteral("color: black;"));
    // Leaving the field is what submits a typed code. In reader mode, or with only blanks typed,
    // nothing is looked up.
    if (objeto == edtEtiqueta && tipo == QEvent::FocusOut && chkManual->isChecked()
        && !edtEtiqueta->text().trimmed().isEmpty()) {
        const QString texto = edtEtiqueta->text();
        executarGuardado([this, texto] { processa(texto); });
    }
    if (objeto == edtEtiqueta && tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter does not process the code itself: moving the focus raises the FocusOut handled
            // above, so each code is looked up once. Returning true keeps the key from the
            // dialog's own Enter handling.
            focusNextChild();
            return true;
        }
    }
    return TFilter5::eventFilter(objeto, evento);
}

// ------------------------------------------------------------ a code

void TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet(const QString& texto) { processa(texto); }

void TF_PesagemDesossaDetalheEstorno::recusa(const QString& texto)
{
    tela_.ciclo.TocarSom(1);
    ExibeMensagemGrande(texto, 27);
}

void TF_PesagemDesossaDetalheEstorno::processa(const QString& texto)
{
    // Every input replaces what was shown: a code ignored or refused leaves
    // nothing to reverse, and OK is enabled again only by a label or rack found.
    esquece();
    // Emptied before a message can appear: if the focus leaves the field again, no text is left to
    // be processed a second time.
    edtEtiqueta->clear();
    DadosEntrada = texto.trimmed();
    // Runs on each way out, including the early returns, so DadosEntrada holds a code only while
    // this method works. The inner try is needed because an exception must not leave a scope
    // guard.
    const auto fim = qScopeGuard([this] {
        try {
            leitor.limpaBuffer();
        } catch (...) {
        }
        DadosEntrada.clear();
    });
    try {
        leitor.descartaNulos();
    } catch (...) {
    }
    const QString codigo = DadosEntrada;
    if (codigo.isEmpty())
        return;
    const bool gancheira = codigo.startsWith(u'G');
    auto& leitura = tela_.leitura;
    // The barcode parameters are looked up by the code's length, and a code without any is ignored
    // silently. Rack codes are exempt from that test; "R" codes are not.
    leitura.LocalizaParametros(QString(), int(codigo.size()));
    if (leitura.Q_ParametoCodigoBarras.isEmpty() && !gancheira)
        return;
    if (gancheira) {
        // Drops the "G" and takes at most 15 characters after it: "G000123" gives "000123", which
        // mostraGancheira reads as rack 123.
        mostraGancheira(codigo.mid(1, 15).trimmed(), codigo);
        return;
    }
    if (codigo.startsWith(u'R')) {
        // A traceability label is searched by its whole code, "R" included, whereas a box label is
        // searched by the number cut from it.
        mostraEtiqueta(QStringLiteral("R"), codigo);
        return;
    }
    const QString numero = numeroCaixa(codigo);
    if (!numero.isEmpty())
        mostraEtiqueta(QStringLiteral("C"), numero);
}

// An empty result means there is nothing to look up. No configured length and a box that belongs
// to a rack are announced with a message; a cut shorter than the length, say 8 characters where 10
// are set, is dropped without one.
QString TF_PesagemDesossaDetalheEstorno::numeroCaixa(const QString& codigo)
{
    auto& leitura = tela_.leitura;
    const QString numero = leitura.CortarNumeroCaixa(codigo);
    if (leitura.tamanhoNumeroCaixa <= 0) {
        recusa(tr("Código de barra inválido !"));
        return {};
    }
    // A code too short for its parameters is ignored.
    if (numero.size() < leitura.tamanhoNumeroCaixa)
        return {};
    // Zero means the box is on no rack. Otherwise the box is refused, since a rack is reversed
    // only as a whole through its own label.
    const double gancheira = tela_.estorno.gancheiraDaCaixa(numero);
    if (gancheira != 0) {
        recusa(tr("A Etiqueta lida pertence à Gancheira %1.\rPara estornar informe a etiqueta da Gancheira!")
                   .arg(qint64(gancheira)));
        return {};
    }
    return numero;
}

void TF_PesagemDesossaDetalheEstorno::naoEncontrada() { recusa(tr("Etiqueta não Encontrada !")); }

void TF_PesagemDesossaDetalheEstorno::mostraEtiqueta(const QString& tipo, const QString& chave)
{
    // A reference, so the search fills the screen's own Etiqueta, the same record that OK confirms
    // later.
    TEtiqueta& e = tela_.estorno.Etiqueta;
    if (!tela_.estorno.localizaEtiqueta(tipo, chave, e)) {
        naoEncontrada();
        return;
    }
    ui->Label4->setText(e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto);
    ui->Label18->setText(e.numeroLote);
    ui->Label6->setText(e.dataProducao.toString(QStringLiteral("dd/MM/yyyy")));
    // Padded to four digits: a quantity of 7 is shown as 0007.
    ui->Label8->setText(FormatFloat(QStringLiteral("0000"), e.quantidade));
    ui->Label10->setText(e.numeroCaixa);
    ui->Label14->setText(FormatFloat(QStringLiteral("0.000"), e.pesoBruto));
    ui->Label15->setText(FormatFloat(QStringLiteral("0.000"), e.taraTotal));
    ui->Label16->setText(FormatFloat(QStringLiteral("0.000"), e.peso));
    ui->Label20->setText(RetornaUsuario());
    ui->Label22->setText(e.CodigoBarras);
    SpeedButton2->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::mostraGancheira(const QString& idGancheira, const QString& texto)
{
    bool numerico = false;
    const qint64 id = idGancheira.toLongLong(&numerico);
    db::Query q;
    // An id that is not a number never reaches the database, and the test below then stops before
    // asking the unopened query for eof.
    if (numerico) {
        q.setSql(consultas::estorno::etiquetaGancheira());
        q.paramByName(QStringLiteral("ETIQUETA_GANCHEIRA")).setInteger(id);
        q.open();
    }
    if (!numerico || q.eof()) {
        naoEncontrada();
        return;
    }
    auto c = [&](const char* nome) { return q.fieldByName(QString::fromLatin1(nome)); };
    // No lot is filled in for a rack; Label18 stays blank from esquece.
    ui->Label4->setText(c("CODIGO_PRODUTO").asString() + QStringLiteral(" - ") + c("DESCRICAO_PRODUTO").asString());
    ui->Label6->setText(c("DATA_CRIACAO").asDate().toString(QStringLiteral("dd/MM/yyyy")));
    ui->Label8->setText(FormatFloat(QStringLiteral("0000"), c("QUANTIDADE").asFloat()));
    ui->Label10->setText(c("NUMERO_GANCHEIRA").asString());
    ui->Label14->setText(FormatFloat(QStringLiteral("0.000"), c("PESO_BRUTO").asFloat()));
    ui->Label15->setText(FormatFloat(QStringLiteral("0.000"), c("TARA").asFloat()));
    ui->Label16->setText(FormatFloat(QStringLiteral("0.000"), c("PESO_LIQUIDO").asFloat()));
    ui->Label20->setText(RetornaUsuario());
    ui->Label22->setText(texto);
    // Stored from the parsed number, so "000123" becomes "123". Being non-empty, it sends OK down
    // the rack path.
    etiqueta_gancheira = QString::number(id);
    SpeedButton2->setEnabled(true);
}

// ------------------------------------------------------------ OK and cancel

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    // Closed first, so that no further code replaces the label or rack while it is being acted on.
    fecharLeitor();
    TEtiqueta& e = tela_.estorno.Etiqueta;
    if (etiqueta_gancheira.isEmpty()) {
        // Nothing is reversed at this point: the flag and the filled Etiqueta are left for the
        // code that opened the dialog.
        e.ConfimadoEstorno = true;
        accept();
        return;
    }
    // The whole rack, or nothing of it when one label is not in this order.
    QList<TEtiqueta> etiquetas;
    if (!tela_.estorno.etiquetasDaGancheira(etiqueta_gancheira.toDouble(), etiquetas))
        return;
    tela_.estorno.estornarGancheira(etiquetas);
    // False although the dialog is accepted: the rack's labels have already been handed over for
    // reversal, and Etiqueta holds no single label to reverse.
    e.ConfimadoEstorno = false;
    accept();
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click() { reject(); }

void TF_PesagemDesossaDetalheEstorno::reject()
{
    fecharLeitor();
    // Etiqueta belongs to the screen and outlives this dialog, so a flag left from an earlier
    // confirmation must be reset.
    tela_.estorno.Etiqueta.ConfimadoEstorno = false;
    TFilter5::reject();
}
