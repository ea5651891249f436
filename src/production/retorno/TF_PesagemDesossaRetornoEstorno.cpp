/*
 * Moves a box number into the label field, finds the matching return and deletes it together with
 * its box. Two pairs of options decide where the number comes from: reader or manual entry, newest
 * return or a given label. Searches end in selecionaRetorno, which reopens Q_DadosEtiqueta for the
 * parent window's order, fills the detail labels and enables OK only on a match. OK hands over to
 * estorna, which searches again by the field's text before deleting inside one UnidadePesagem.
 * FormShow has to run first, as it opens the serial reader and marks the starting entry mode; OK,
 * Cancel and the destructor close that reader.
 */
#include "production/retorno/TF_PesagemDesossaRetornoEstorno.h"

#include "common/Estilo.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/MascaraNumero.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "production/pesagem/UnidadePesagem.h"
#include "devices/RotinasPortas.h"
#include "production/retorno/CaixaTravada.h"
#include "production/retorno/ConsultasRetorno.h"
#include "production/retorno/TF_PesagemDesossaRetorno.h"
#include "production/retorno/TextosRetorno.h"

#include "ui_TF_PesagemDesossaRetornoEstorno.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The large message window with its Ok button only.
void mensagemGrande(const QString& texto)
{
    Interacao::Pedido p;
    p.texto = texto;
    p.fonte = 20;
    Interacao::atual().mensagem(p);
}

} // namespace

TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno& retorno)
    : TFilter5(&retorno), retorno_(retorno), ui(new Ui::TF_PesagemDesossaRetornoEstorno)
{
    // The pointers in ui are usable only once the form is built, so the aliases, texts and
    // connections below must stay after this call. The aliases own nothing.
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    rdbEntradaLeitor = ui->rdbEntradaLeitor;
    rdbEntradaManual = ui->rdbEntradaManual;
    rdbUltimaPesagem = ui->rdbUltimaPesagem;
    rdbEtiqueta = ui->rdbEtiqueta;
    edtEtiqueta = ui->edtEtiqueta;
    leitor.ComPortLeitor().setObjectName(QStringLiteral("ComPortLeitor"));
    Q_DadosEtiqueta.setSql(consultas::retorno::retornosEstorno());

    connect(&leitor, &LeitorSerial::codigo, this, guardado([this](const QString& t) { ComDataPacketLeitorPacket(t); }));
    connect(ui->btnConfigurar, &QToolButton::clicked, this, guardado([this] { btnConfigurarClick(); }));
    connect(ui->btnPesquisar, &QToolButton::clicked, this, guardado([this] { edtEtiquetaExit(); }));
    connect(ui->mnuConfigurar, &QAction::triggered, this, guardado([this] { btnConfigurarClick(); }));
    connect(ui->mnuCancelar, &QAction::triggered, this, guardado([this] { SpeedButton1Click(); }));
    // Goes through the button instead of calling SpeedButton2Click, so the menu key obeys the same
    // enabled state that selecionaRetorno and naoEncontrada set.
    connect(ui->mnuOk, &QAction::triggered, this, [this] {
        if (SpeedButton2->isEnabled())
            SpeedButton2->click();
    });
    // A menu key marks its option only while the option is enabled.
    const auto marcaPeloMenu = [this](QAction* item, QRadioButton* opcao) {
        connect(item, &QAction::triggered, this, guardado([opcao] {
                    if (opcao->isEnabled())
                        opcao->setChecked(true);
                }));
    };
    marcaPeloMenu(ui->mnuUltimaPesagem, rdbUltimaPesagem);
    marcaPeloMenu(ui->mnuEtiqueta, rdbEtiqueta);
    // Each option acts when it becomes the marked one.
    const auto aoMarcar = [this](QRadioButton* opcao, auto acao) {
        // toggled also fires for the option that loses its mark; testing marcado keeps one change
        // of mode from running two actions.
        connect(opcao, &QRadioButton::toggled, this, guardado([acao](bool marcado) {
                    if (marcado)
                        acao();
                }));
    };
    aoMarcar(rdbEntradaLeitor, [this] { formaEntrada(); });
    aoMarcar(rdbEntradaManual, [this] { formaEntrada(); });
    aoMarcar(rdbUltimaPesagem, [this] { rdbUltimaPesagemClick(); });
    aoMarcar(rdbEtiqueta, [this] { rdbEtiquetaClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{rdbEntradaLeitor, rdbEntradaManual, rdbUltimaPesagem, rdbEtiqueta,
                                                      edtEtiqueta})
        w->installEventFilter(this);
}

TF_PesagemDesossaRetornoEstorno::~TF_PesagemDesossaRetornoEstorno()
{
    // The child widgets outlive this destructor's body, since Qt deletes them with the base class.
    // Without the filter removed, a focus change during teardown could still reach eventFilter
    // while the members it uses are going away.
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
    fechaLeitor();
    // Frees only the structure of pointers; the widgets themselves belong to the dialog.
    delete ui;
}

QString TF_PesagemDesossaRetornoEstorno::detalhe(const char* nome) const
{
    // A name that matches no label gives an empty text, the same as a label that is blank because
    // no return is selected.
    auto* l = findChild<QLabel*>(QLatin1String(nome));
    return l ? l->text() : QString();
}

void TF_PesagemDesossaRetornoEstorno::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    estilo::centralizaNaTela(this);
    executarGuardado([this] { FormShow(); });
}

void TF_PesagemDesossaRetornoEstorno::FormShow()
{
    // Show events can come more than once in the dialog's life; the latch keeps a later one from
    // reopening the reader or resetting the operator's choice.
    if (mostrada_)
        return;
    mostrada_ = true;
    const TParametrizacaoPeriferico& p = retorno_.parametroPeriferico;
    CodBarra.clear();
    // The reader type steers two things: "S" opens the serial port here, and "L" disables the
    // reader option and starts in manual entry. Another value starts in reader mode without
    // opening a port here.
    if (p.TipoLeitor == u"S") {
        try {
            // A port that is absent is skipped and one that fails to open is only logged: the
            // dialog still comes up, and manual entry remains available.
            if (PortaSerialExiste(p.PortaComunicacaoLeitor))
                leitor.abrir(p);
        } catch (const std::exception& e) {
            qCWarning(lcDevices) << "reversal dialog reader not opened:" << TextoExcecao(e);
        }
    }
    const bool comLeitor = p.TipoLeitor != u"L";
    rdbEntradaLeitor->setEnabled(comLeitor);
    QRadioButton* forma = comLeitor ? rdbEntradaLeitor : rdbEntradaManual;
    // Marking an option that is already marked emits no toggled signal, so formaEntrada is then
    // called directly; otherwise the mode would never be set up.
    if (forma->isChecked())
        formaEntrada();
    else
        forma->setChecked(true);
    forma->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaRetornoEstorno::fechaLeitor()
{
    // Can be called repeatedly: OK and Cancel close the reader and the destructor comes here
    // again, when aberto() makes it a no-op. Exceptions stop here because one leaving the
    // destructor would end the program.
    try {
        if (leitor.aberto())
            FecharDispositivo(&leitor.ComPortLeitor());
    } catch (...) {
    }
}

void TF_PesagemDesossaRetornoEstorno::btnConfigurarClick()
{
    if (retorno_.parametroPeriferico.TipoLeitor == u"S")
        leitor.configurar(this);
}

// ------------------------------------------------------------ modes

void TF_PesagemDesossaRetornoEstorno::formaEntrada()
{
    const bool manual = rdbEntradaManual->isChecked();
    // OK goes off with each change of entry mode and comes back only when selecionaRetorno finds a
    // return.
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(manual);
    rdbEtiqueta->setEnabled(manual);
    // With the reader, the two selection options are locked but the newest return is selected at
    // once. OK therefore reverses that one if no label is read first.
    if (!manual) {
        edtEtiqueta->clear();
        edtEtiqueta->setReadOnly(true);
        edtEtiqueta->setStyleSheet(QStringLiteral("background: white;"));
        {
            // Shows what the field holds: the newest return.
            const QSignalBlocker bloqueio(rdbUltimaPesagem);
            rdbUltimaPesagem->setChecked(true);
        }
        rdbUltimaPesagemClick();
        return;
    }
    edtEtiqueta->setReadOnly(false);
    // Same case as in FormShow: an option already marked sends no signal, so its action is called
    // by hand; in the other branch setChecked triggers it.
    if (rdbUltimaPesagem->isChecked())
        rdbUltimaPesagemClick();
    else
        rdbUltimaPesagem->setChecked(true);
}

void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    // Read-only also keeps eventFilter from searching when the focus leaves the field.
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QStringLiteral("background: palette(button);"));
    ui->btnPesquisar->setEnabled(false);
    // The empty number asks for the row the query opens on. When the order has no returns,
    // selecionaRetorno has already cleared the field and shown the message.
    if (selecionaRetorno(QString()))
        edtEtiqueta->setText(Q_DadosEtiqueta.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString());
}

void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    edtEtiqueta->clear();
    // mostraDetalhes blanks the labels because the query is closed, so the close must come before
    // it.
    Q_DadosEtiqueta.close();
    mostraDetalhes();
    const bool manual = rdbEntradaManual->isChecked();
    edtEtiqueta->setReadOnly(!manual);
    edtEtiqueta->setStyleSheet(manual ? QString() : QStringLiteral("background: palette(button);"));
    ui->btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------ selecting a return

void TF_PesagemDesossaRetornoEstorno::naoEncontrada()
{
    Interacao::Pedido p;
    p.texto = TextoRetorno::tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    Interacao::atual().mensagemImpressaoEtiquetas(p);
    SpeedButton2->setEnabled(false);
}

bool TF_PesagemDesossaRetornoEstorno::selecionaRetorno(const QString& numeroCaixa)
{
    // Reopened on each call, so returns recorded or reversed since the last search are taken into
    // account. The order comes from the parameter of the parent's grid query, which keeps both on
    // the same order.
    Q_DadosEtiqueta.close();
    Q_DadosEtiqueta.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setFloat(retorno_.Q_PesagemRetorno.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).value().asFloat());
    Q_DadosEtiqueta.open();
    bool achou = !Q_DadosEtiqueta.isEmpty();
    if (!achou) {
        edtEtiqueta->clear();
    } else if (!numeroCaixa.isEmpty()) {
        achou = false;
        // The cursor must stay on the match, as mostraDetalhes and estorna read the current row.
        // With boxes 30, 20 and 10 and "20" wanted, row 0 fails, row 1 matches and the loop ends
        // before moving to row 2. The comparison is of exact text: "020" would not match "20".
        for (int i = 0; i < Q_DadosEtiqueta.recordCount() && !achou; ++i) {
            Q_DadosEtiqueta.moveTo(i);
            achou = Q_DadosEtiqueta.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString() == numeroCaixa;
        }
        // Closing drops the last row visited, which would otherwise be shown as if it were the one
        // asked for.
        if (!achou)
            Q_DadosEtiqueta.close();
    }
    mostraDetalhes();
    if (!achou) {
        naoEncontrada();
        return false;
    }
    SpeedButton2->setEnabled(true);
    return true;
}

void TF_PesagemDesossaRetornoEstorno::mostraDetalhes()
{
    // Fields are read only when there is a current row; each conditional below skips its
    // fieldByName call otherwise and clears the label.
    const bool tem = Q_DadosEtiqueta.active() && !Q_DadosEtiqueta.eof();
    const auto c = [this](const char* nome) { return Q_DadosEtiqueta.fieldByName(QLatin1String(nome)); };
    ui->lblProduto->setText(tem ? c("DESCRICAO_PRODUTO").asString() : QString());
    ui->lblDataProducao->setText(tem ? textosRetorno::dataTexto(c("DATA_PRODUCAO")) : QString());
    ui->lblDataValidade->setText(tem ? textosRetorno::dataTexto(c("DATA_VALIDADE")) : QString());
    ui->lblPecas->setText(tem ? FormatFloat(QStringLiteral("##,###,##0"), c("QTDE_PECAS_RETORNO").asFloat()) : QString());
    ui->lblPeso->setText(tem ? FormatFloat(QStringLiteral("##,###,##0.000"), c("PESO_RETORNO").asFloat()) : QString());
}

void TF_PesagemDesossaRetornoEstorno::ComDataPacketLeitorPacket(const QString& texto)
{
    const QString codigo = texto.trimmed();
    // The dialog closes with the reversal it records: a code read meanwhile has no reversal to go to.
    if (codigo.isEmpty() || UnidadePesagem::emCurso())
        return;
    CodBarra = codigo;
    // A failure in either buffer call is dropped, so the code already read is still searched.
    try {
        leitor.descartaNulos();
    } catch (...) {
    }
    edtEtiqueta->setText(codigo);
    edtEtiquetaExit();
    focusNextChild();
    try {
        leitor.limpaBuffer();
    } catch (...) {
    }
}

void TF_PesagemDesossaRetornoEstorno::edtEtiquetaExit()
{
    QString texto = edtEtiqueta->text().trimmed();
    if (texto.isEmpty())
        return;
    // Typed labels are completed with the return window's barcode parameters, except the text
    // "PA", which is searched as it stands. The completed number goes back into the field because
    // estorna takes it from there. A code from the reader is completed too while manual entry is
    // marked.
    if (rdbEntradaManual->isChecked() && texto != u"PA") {
        texto = retorno_.completaEtiqueta(texto);
        edtEtiqueta->setText(texto);
    }
    selecionaRetorno(texto);
}

bool TF_PesagemDesossaRetornoEstorno::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    if (qobject_cast<QRadioButton*>(objeto) && (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut))
        static_cast<QWidget*>(objeto)->setStyleSheet(tipo == QEvent::FocusIn ? QStringLiteral("color: red;")
                                                                              : QStringLiteral("color: black;"));
    if (objeto == edtEtiqueta && tipo == QEvent::FocusOut && !edtEtiqueta->isReadOnly()) {
        // Switching to another window or opening a popup such as the field's context menu takes
        // the focus without the operator having finished typing, so neither starts a search.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            executarGuardado([this] { edtEtiquetaExit(); });
    }
    return TFilter5::eventFilter(objeto, evento);
}

// ------------------------------------------------------------ OK and cancel

bool TF_PesagemDesossaRetornoEstorno::recusaDuranteEstorno()
{
    // Nothing starts inside the reversal being recorded.
    if (!UnidadePesagem::emCurso())
        return false;
    Interacao::atual().bipe();
    return true;
}

void TF_PesagemDesossaRetornoEstorno::estorna()
{
    const QString numero = edtEtiqueta->text().trimmed();
    if (numero.isEmpty()) {
        mensagemGrande(TextoRetorno::tr("Operação não permitida! Etiqueta não informada!"));
        return;
    }
    // Searches again, so the two ids below come from a row just read. A number no longer listed
    // ends here, with the message already shown by selecionaRetorno.
    if (!selecionaRetorno(numero))
        return;
    const double idRetorno = Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).asFloat();
    const double idCaixa = Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).asFloat();
    {
        UnidadePesagem unidade;
        // The reversal stands when the return's box is gone (read under its lock).
        unidade.confereGravacao([idCaixa] { return !retorno::caixaTravada(consultas::retorno::caixaDoRetorno(), idCaixa); });
        // The return first, then its box, in that order on every terminal: of
        // two reversing it at once, the second finds it gone. Deleting it is
        // its lock (the terminal may delete a return, not change one); a
        // refusal below rolls the deletion back with the unit.
        db::Query registro;
        registro.setSql(consultas::retorno::excluiRetorno());
        registro.paramByName(QStringLiteral("id_entrada_desossa_retorno")).setFloat(idRetorno);
        registro.execSql();
        if (registro.rowsAffected() == 0) {
            mensagemGrande(TextoRetorno::tr("Operação não permitida! Este retorno já foi estornado em outro terminal!"));
            return;
        }
        // The box as it is now, held until the unit ends: what the list showed may have changed.
        db::Query caixa;
        caixa.setSql(consultas::retorno::caixaDoRetorno());
        caixa.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idCaixa);
        caixa.open();
        // A box that no longer exists gets the same refusal as one marked EXPEDIDO. The eof test
        // must come first, as there would be no row to read the column from.
        if (caixa.eof() || caixa.fieldByName(QStringLiteral("EXPEDIDO")).asInteger() == 1) {
            mensagemGrande(TextoRetorno::tr("Operação não permitida! Esta Etiqueta já foi baixada no estoque!"));
            return;
        }
        if (caixa.fieldByName(QStringLiteral("CANCELADO")).asInteger() == 1) {
            mensagemGrande(TextoRetorno::tr("Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!"));
            return;
        }
        db::Query empresa;
        // The company code is taken from the weighing list's line, not from the return being
        // reversed.
        empresa.setSql(consultas::retorno::defineEmpresa());
        empresa.paramByName(QStringLiteral("codigo_empresa")).setValue(retorno_.linha(QStringLiteral("CODIGO_EMPRESA")),
                                                                       db::ValueType::Float);
        empresa.execSql();
        // Both statements take the same id_lote_entrada, so one loop runs them in the listed
        // order, ending with the box itself.
        for (const QString& sql : {consultas::retorno::excluiSegundasVias(), consultas::retorno::excluiCaixaRetorno()}) {
            db::Query q;
            q.setSql(sql);
            q.paramByName(QStringLiteral("id_lote_entrada")).setFloat(idCaixa);
            q.execSql();
        }
        // The refusals above leave the block without reaching this line, and so keep neither the
        // deleted return nor anything else done in the unit.
        unidade.commit();
    }
    // Reached only after the commit and the end of the unit, so the grid is read again without the
    // reversed return.
    qCInfo(lcProduction) << "return" << idRetorno << "and its box" << numero << "reversed";
    mensagemGrande(TextoRetorno::tr("Estorno realizado com sucesso!"));
    retorno_.AtualizaGrid();
}

void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    if (recusaDuranteEstorno())
        return;
    // Scale readings are not processed in the return window while the reversal runs. Both flags
    // must be set before estorna, which may wait on messages to the operator.
    retorno_.Estorno = true;
    retorno_.Pesando = false;
    executarGuardado([this] { estorna(); });
    retorno_.Estorno = false;
    retorno_.Pesando = true;
    fechaLeitor();
    accept();
}

void TF_PesagemDesossaRetornoEstorno::SpeedButton1Click()
{
    // Closing is refused too while a reversal records, so the dialog is not dismissed under the
    // running estorna.
    if (recusaDuranteEstorno())
        return;
    fechaLeitor();
    reject();
}
