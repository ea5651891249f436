/*
 * Connects the weighing screen to its scales and turns their messages into weights shown and
 * offered for recording. MontarListaBalancas builds one connection per address; choosing a scale
 * loads its record and connects it by serial port or network. Messages go through LeituraGenerica
 * or LeituraFixa, and a settled new load ends in OferecePeso. The readers share EstadoPesagem:
 * Pesando opens the readings, Nova_Pesagem tells a new load from the one already recorded, and
 * Peso_Gravar holds the net weight. After a loss, desconectada_ keeps the dashes on screen while a
 * timer retries. A serial scale connects only once the list is built.
 */
#include "production/pesagem/BalancasTela.h"

#include "common/FormatoNumerico.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "devices/Espera.h"
#include "devices/LeituraFixa.h"
#include "devices/ParametroBalancaTerminal.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPortas.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/ConsultasBalancas.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <utility>

#include <cmath>

namespace {

// The combo box item's INDICE (its key is the item's ID_PARAMETRO_BALANCA_ITEM).
constexpr int PapelIndice = Qt::UserRole + 1;

// What the gross and net weights show while the scale is offline.
const QString SemLeitura = QStringLiteral("-----");

QString peso(double valor) { return formatoNumerico::formatar(valor, 3, false); }


// Weights are compared in whole hundredths, so rounding noise does not make two equal weights
// differ: 12.34 and 12.344 both give 1234.
qint64 centesimos(double valor) { return std::llround(valor * 100.0); }

} // namespace

BalancasTela::BalancasTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    ComDataPacketBalanca.setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca.definirIncluirDelimitadores(true);
    ssClientBalanca.setObjectName(QStringLiteral("ssClientBalanca"));
    qryBalanca.setSql(consultas::balancas::balancasTerminal());
    qryEnderecos_.setSql(consultas::balancas::enderecosBalancas());
    aparencia::corTexto(ui().lblBalancaDesconectada, aparencia::Vermelho);

    reconexao_.setInterval(kIntervaloReconexaoMs);
    QObject::connect(&reconexao_, &QTimer::timeout, &reconexao_, guardado([this] { tentaReconectar(); }));
    // The socket also disconnects when this class closes it. The methods that do so set conexao_
    // to Nenhuma first, so only a drop of the scale in use counts as a loss.
    QObject::connect(&ssClientBalanca, &QAbstractSocket::disconnected, &ssClientBalanca, guardado([this] {
                         if (conexao_ == Conexao::Rede)
                             balancaPerdida(ssClientBalanca.errorString());
                     }));
    QObject::connect(&ssClientBalanca, &QAbstractSocket::connected, &ssClientBalanca, guardado([this] {
                         if (conexao_ == Conexao::Rede && desconectada_)
                             balancaDeVolta();
                     }));
}

BalancasTela::~BalancasTela() { liberarConexoes(); }

void BalancasTela::liberarConexoes()
{
    conexao_ = Conexao::Nenhuma;
    reconexao_.stop();
    // The packet reader lets go of its port before the ports are deleted below. The list owns its
    // connections, and an entry may be null.
    ComDataPacketBalanca.definirPorta(nullptr);
    for (QObject* conexao : std::as_const(FListaDeBalanca)) {
        if (conexao)
            FecharDispositivo(conexao);
        delete conexao;
    }
    FListaDeBalanca.clear();
    FecharDispositivo(&ssClientBalanca);
}

void BalancasTela::AjustarSeparadores() { formatoNumerico::definirSeparadores(u'.', u','); }

QList<db::Query*> BalancasTela::PreparaListaBalancas()
{
    // Closes both queries, even if only one was missing, and returns them unopened, so that the
    // caller can open them together with others. A list that was already open has to be opened
    // again afterwards.
    for (db::Query* q : {&qryBalanca, &qryEnderecos_}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
        q->paramByName(QStringLiteral("NOME_ESTACAO")).setString(lista().NomeTerminal);
    }
    return {&qryBalanca, &qryEnderecos_};
}

QList<db::Query*> BalancasTela::PreparaRegistros()
{
    registros_.clear();
    QList<qint32> itens;
    const auto acrescenta = [&itens](const db::Value& item) {
        // An item found in both queries gets a single record: 3 and 5 in one and 5 in the other
        // give two records, not three.
        if (!itens.contains(qint32(item.asFloat())))
            itens << qint32(item.asFloat());
    };
    for (db::Query* q : {&qryBalanca, &qryEnderecos_}) {
        for (int i = 0; q->active() && i < q->recordCount(); ++i) {
            q->moveTo(i);
            acrescenta(q->fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")));
        }
        q->first();
    }
    // Without a scale in the list the screen's record is the terminal's default.
    if (!qryBalanca.active() || qryBalanca.isEmpty())
        acrescenta(db::Value(0.0));
    QList<db::Query*> consultas;
    for (qint32 item : std::as_const(itens)) {
        auto& q = registros_[item];
        // registros_ owns these queries. The pointers handed back are valid only until the next
        // PreparaRegistros or EsqueceRegistros.
        q = std::make_unique<db::Query>();
        PrepararParametrizacaoPeriferico(*q, tela().ciclo.codigoEmpresa(), lista().NomeTerminal, item);
        consultas << q.get();
    }
    return consultas;
}

void BalancasTela::EsqueceRegistros() { registros_.clear(); }

TParametrizacaoPeriferico BalancasTela::registro(double item) const
{
    // Uses the record read ahead if its query was opened, and otherwise reads it now, so callers
    // need not know whether PreparaRegistros ran for this item.
    const auto lido = registros_.find(qint32(item));
    if (lido != registros_.end() && lido->second->active())
        return ParametrizacaoPerifericoLida(*lido->second);
    return CarregarParametrizacaoPeriferico(tela().ciclo.codigoEmpresa(), lista().NomeTerminal, qint32(item));
}

void BalancasTela::AbrirListaBalancas()
{
    if (!qryBalanca.active()) {
        PreparaListaBalancas();
        qryBalanca.open();
    }
    QComboBox* combo = ui().cmbBalanca;
    // Filling the combo must not pass for a choice by the operator, so its signals are held back;
    // ExibeSeletorBalanca applies the choice later.
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    for (int i = 0; i < qryBalanca.recordCount(); ++i) {
        qryBalanca.moveTo(i);
        combo->addItem(qryBalanca.fieldByName(QStringLiteral("DESCRICAO_BALANCA")).asString(),
                       qryBalanca.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asFloat());
        // INDICE is the position of the scale's connection in FListaDeBalanca, which
        // conectarSerial looks up through portaDaLista.
        combo->setItemData(i, int(qryBalanca.fieldByName(QStringLiteral("INDICE")).asInteger()), PapelIndice);
    }
    qryBalanca.first();
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

double BalancasTela::itemEscolhido() const
{
    // Without a choice the item is 0, the same one PreparaRegistros reads as the terminal's
    // default record.
    return ui().cmbBalanca->currentIndex() < 0 ? 0 : ui().cmbBalanca->currentData().toDouble();
}

int BalancasTela::indiceEscolhido() const
{
    const QVariant indice = ui().cmbBalanca->currentData(PapelIndice);
    // The -1 of an empty combo is outside the list of connections, so portaDaLista answers null
    // for it.
    return indice.isValid() ? indice.toInt() : -1;
}

void BalancasTela::ExibeSeletorBalanca()
{
    const bool mostra = modo() == feBalanca || modo() == feLeitorBalanca;
    ui().lblBalanca->setVisible(mostra);
    ui().cmbBalanca->setVisible(mostra);
    // With a single scale there is nothing to choose: the combo is disabled and takes the button
    // colour as its background.
    const bool varias = ui().cmbBalanca->count() > 1;
    ui().cmbBalanca->setEnabled(varias);
    QPalette cores = ui().cmbBalanca->palette();
    cores.setColor(QPalette::Base, varias ? tela().palette().color(QPalette::Base) : tela().palette().color(QPalette::Button));
    ui().cmbBalanca->setPalette(cores);
    // Showing the selector also loads the chosen scale's record and connects it, so this call does
    // more than change the display.
    if (mostra)
        cmbBalancaClick();
}

void BalancasTela::MontarListaBalancas()
{
    // The old connections go first, so positions count from 0 again. When no scale is set up, the
    // list stays empty after the message.
    liberarConexoes();
    db::Query& q = qryEnderecos_;
    if (!q.active()) {
        PreparaListaBalancas();
        q.open();
    }
    if (q.isEmpty()) {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."),
                                       Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    for (int i = 0; i < q.recordCount(); ++i) {
        q.moveTo(i);
        // Each address's own record tells its kind; the screen's record stays the chosen scale's.
        const TParametrizacaoPeriferico r = registro(q.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asFloat());
        QObject* conexao = nullptr;
        if (r.balancaComunicacao == u"S") {
            auto* porta = new PortaSerial;
            porta->setObjectName(QStringLiteral("ComPortBalanca%1").arg(i));
            DefinirPadraoPortaBalanca(*porta);
            // Every port in the list can report a fault, but only the one now in use counts as the
            // loss of the scale.
            QObject::connect(porta, &PortaSerial::falha, porta, guardado([this, porta](const QString& texto) {
                                 if (conexao_ == Conexao::Serial && porta == ComPortBalanca)
                                     balancaPerdida(texto);
                             }));
            conexao = porta;
        } else if (r.balancaComunicacao == u"I") {
            conexao = new ClienteTcp;
        }
        // An address of no known kind keeps its place, so that every INDICE finds its own.
        FListaDeBalanca.append(conexao);
    }
}

void BalancasTela::cmbBalancaClick()
{
    EstadoPesagem& e = estado();
    // Detached before the record changes, so that no message of the previous scale is read with
    // the settings of the new one.
    ComDataPacketBalanca.definirPorta(nullptr);
    e.parametroPeriferico = registro(itemEscolhido());
    if (e.parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (e.parametroPeriferico.TipoRotinaBalanca == u"G")
        ConfigurarBalancaGenerica();
    ConectarBalanca();
    // In the single-message protocol the packet handler itself runs the confirmation. The
    // automatic box is cleared and hidden, since OferecePeso would otherwise click B_Confirma for
    // the same weight.
    if (e.parametroPeriferico.protocoloBalancaPrix == 1) {
        ui().lblAguardandoPesagem->setVisible(!desconectada_);
        ui().CheckBox1->setChecked(false);
        ui().CheckBox1->setVisible(false);
    } else {
        if (e.funcionario.pesagemAutomatica()) {
            ui().CheckBox1->setVisible(true);
            ui().CheckBox1->setChecked(true);
        }
        ui().lblAguardandoPesagem->setVisible(false);
    }
}

PortaSerial* BalancasTela::portaDaLista(int indice) const
{
    // Null for a position outside the list, for an address of no known kind and for a network
    // scale, which the cast turns away.
    return indice >= 0 && indice < FListaDeBalanca.size() ? qobject_cast<PortaSerial*>(FListaDeBalanca.at(indice)) : nullptr;
}

void BalancasTela::ConectarBalanca()
{
    // A loss noted for the previous connection ends here, before the chosen scale is connected.
    encerraDesconexao();
    const TParametrizacaoPeriferico& r = estado().parametroPeriferico;
    if (r.balancaComunicacao == u"S")
        conectarSerial(r);
    else if (r.balancaComunicacao == u"I")
        conectarRede(r);
}

void BalancasTela::conectarSerial(const TParametrizacaoPeriferico& r)
{
    // Stays Nenhuma until the port is set up at the end, so a fault signalled while it is being
    // opened is not taken for the loss of a working scale.
    conexao_ = Conexao::Nenhuma;
    FecharDispositivo(&ssClientBalanca);
    PortaSerial* porta = portaDaLista(indiceEscolhido());
    if (!porta)
        return; // the list of connections is not built yet
    ComPortBalanca = porta;
    ComDataPacketBalanca.definirPorta(porta);
    DefinirDelimitadores();
    ConfigurarPortaBalanca(porta, r);
    // The detection gets a copy carrying the chosen item's key, and the record in the state keeps
    // the key it was read with.
    TParametrizacaoPeriferico escolhida = r;
    escolhida.id_parametro_balanca_item = itemEscolhido();
    DetectarPortaSerialBalanca(escolhida, *porta);
    conexao_ = Conexao::Serial;
    itemConectado_ = itemEscolhido();
}

bool BalancasTela::redeConectadaEm(const TParametrizacaoPeriferico& r) const
{
    return ssClientBalanca.conectado() && ssClientBalanca.host() == r.balancaIP && ssClientBalanca.porta() == r.balancaIpPorta;
}

void BalancasTela::conectarRede(const TParametrizacaoPeriferico& r)
{
    // A socket already connected to this host and port is kept, so choosing the same scale again
    // does not break its connection.
    if (!redeConectadaEm(r)) {
        conexao_ = Conexao::Nenhuma;
        if (ComPortBalanca)
            FecharDispositivo(ComPortBalanca);
        ConfigurarPortaBalanca(&ssClientBalanca, r);
        VerificarConexaoBalanca(&ssClientBalanca);
    }
    conexao_ = Conexao::Rede;
    itemConectado_ = itemEscolhido();
}

void BalancasTela::ConfigurarBalancaGenerica()
{
    ::ConfigurarBalancaGenerica(objBalanca, estado().parametroPeriferico);
}

void BalancasTela::DefinirDelimitadores()
{
    const TParametrizacaoPeriferico& p = estado().parametroPeriferico;
    // A character code of 0 means no delimiter and must give an empty text, not a text holding a
    // null character.
    ComDataPacketBalanca.definirInicio(p.CaracterInicio ? QString(QChar(p.CaracterInicio)) : QString());
    ComDataPacketBalanca.definirFim(p.CaracterFim ? QString(QChar(p.CaracterFim)) : QString());
}

void BalancasTela::ReconectaPrimeiraBalanca()
{
    ComDataPacketBalanca.definirPorta(nullptr);
    estado().parametroPeriferico = registro(itemEscolhido());
    if (estado().parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (estado().parametroPeriferico.TipoRotinaBalanca == u"G")
        ConfigurarBalancaGenerica();
    // The mode change has just connected this scale: it is not set up (and
    // its missing port reported) twice.
    if (conexao_ != Conexao::Nenhuma && itemConectado_ == itemEscolhido()) {
        if (conexao_ == Conexao::Serial) {
            // The port was detached at the start of this method, so it has to be attached again
            // even though the connection itself is kept.
            ComDataPacketBalanca.definirPorta(ComPortBalanca);
            DefinirDelimitadores();
        }
        return;
    }
    ConectarBalanca();
}

void BalancasTela::AplicaRegraConfirmacao() { ui().B_Confirma->setEnabled(tela().modos.confirmacaoLiberada()); }

void BalancasTela::LigaBalanca(bool liga) { ui().b_Liga->setChecked(liga); }

void BalancasTela::b_LigaOn()
{
    const QString& arquivo = estado().arquivo_balanca;
    if (!arquivo.isEmpty())
        estado().reiniciarPareamento();
    ui().Edit2->setFocus(Qt::OtherFocusReason);
    AplicaRegraConfirmacao();
    // Done last, because a file that cannot be deleted is only logged and must not stop the
    // weighing from starting.
    if (!arquivo.isEmpty() && QFile::exists(arquivo) && !QFile::remove(arquivo))
        qCWarning(lcDevices).noquote() << QStringLiteral("O arquivo da balança %1 não pôde ser apagado.").arg(arquivo);
}

void BalancasTela::b_LigaOff()
{
    const QString tara = formatoNumerico::formatarDescontado(tela().taras.TaraTotal(), 3);
    // An empty scale has a net weight of minus the tare: with a tare of 1.5 the field holds -1.5.
    // While the scale is offline the two large weights keep their dashes.
    ui().Edit2->setValue(-tela().taras.TaraTotal());
    if (!desconectada_) {
        // The net of an empty scale: less the tare, red only when there is one.
        ui().Label8->setText(QStringLiteral("0"));
        ui().Label22->setText(tara);
        aparencia::corTexto(ui().Label22, tara.startsWith(u'-') ? aparencia::Vermelho : aparencia::Verde);
    }
    AplicaRegraConfirmacao();
    estado().Nova_Pesagem = false;
}

void BalancasTela::chkBalancimClick()
{
    EstadoPesagem& e = estado();
    const bool marcado = ui().chkBalancim->isChecked();
    bool comTara = false;
    if (marcado) {
        ui().edtTaraBalancim->setVisible(true);
        if (ui().Edit3->text().trimmed().isEmpty())
            ExibeMensagemGrande(TextoPesagem::tr("É Necessário informar o produto!"), 18);
        else if (e.vTaraBalancim > 0)
            comTara = true;
        else
            ExibeMensagemGrande(TextoPesagem::tr("Produto não possui tara balancim cadastrada!"), 18);
    }
    // The mark stays only with a product typed in and a tare above zero. Otherwise it is taken
    // back with the signals blocked, so that this handler does not run again because of its own
    // change.
    if (comTara) {
        ui().edtTaraBalancim->setValue(e.vTaraBalancim);
    } else {
        const QSignalBlocker bloqueio(ui().chkBalancim);
        ui().chkBalancim->setChecked(false);
        ui().edtTaraBalancim->setValue(0);
        ui().edtTaraBalancim->setVisible(false);
    }
    tela().taras.MostraTaraTotal();
    ui().Label22->setText(ui().Label19->text());
}

void BalancasTela::ComDataPacketBalancaPacket(const QString& mensagem)
{
    EstadoPesagem& e = estado();
    // A weight that arrives while a unit records offers nothing: the unit
    // records the weight it started with.
    if (UnidadePesagem::emCurso())
        return;
    AjustarSeparadores();
    // In the single-message protocol the message that answers F5's read
    // request is the open weighing's reading: F5 closed the readings only
    // until it came (so that nothing is offered meanwhile), and its one
    // weight, stable by the protocol, is the weight the confirmation records.
    const bool resposta = e.parametroPeriferico.protocoloBalancaPrix == 1 && std::exchange(leituraSolicitada_, false) &&
                          ui().SpeedButton10->text() != ModosEntrada::CaptionAbrir;
    {
        // The answer to a read request needs the readings open for just this message. The guard
        // puts the earlier value back on every way out, also when a reader throws.
        const bool pesando = e.Pesando;
        if (resposta)
            e.Pesando = true;
        const auto volta = qScopeGuard([&] {
            if (resposta)
                e.Pesando = pesando;
        });
        if (e.parametroPeriferico.TipoRotinaBalanca == u"G")
            LeituraGenerica(mensagem);
        else
            LeituraFixa(mensagem);
    }
    // A message that held no weight answers nothing: the weighing waits for the next.
    const bool semPeso = e.parametroPeriferico.TipoRotinaBalanca == u"G" && !objBalanca.StringProcessada();
    // The request was used up when the message was taken as its answer, so it is set again and the
    // next message can still answer it.
    if (semPeso && resposta)
        leituraSolicitada_ = true;
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !semPeso) {
        // Marks the confirmation as set off by a scale message for as long as it runs; the guard
        // clears the mark even if the confirmation throws.
        confirmandoMensagem_ = true;
        const auto fim = qScopeGuard([this] { confirmandoMensagem_ = false; });
        tela().confirmacao.B_ConfirmaClick(true);
    }
}

void BalancasTela::ssClientBalancaRead()
{
    // Emptied before the check, so bytes that arrive while a unit records are dropped and not read
    // later as a fresh weight. Whatever has arrived is taken as one message, without the packet
    // reader's delimiters.
    const QString dados = QString::fromLatin1(ssClientBalanca.readAll());
    if (UnidadePesagem::emCurso())
        return;
    if (estado().parametroPeriferico.TipoRotinaBalanca == u"G")
        LeituraGenerica(dados);
    else
        LeituraFixa(dados);
}

void BalancasTela::mostraPesos(double bruto, double liquido, const QColor& corLiquido)
{
    ui().Label8->setText(peso(bruto));
    ui().Label22->setText(peso(liquido));
    aparencia::corTexto(ui().Label22, corLiquido);
}

double BalancasTela::ultimoPesoGravado() const
{
    const db::Query& q = tela().taras.Q_Principal;
    // With no recorded weight to compare with, the answer is 0, so a first load of 0.01 or more
    // counts as new.
    if (!q.active() || q.eof() || !q.hasField(QStringLiteral("PESO")))
        return 0;
    return q.fieldByName(QStringLiteral("PESO")).asFloat();
}

void BalancasTela::validaNovaPesagem(double liquido)
{
    EstadoPesagem& e = estado();
    // Compares once per request and then clears the flag. After a recorded 25.30, a net of 25.304
    // is still the same load (2530 hundredths) and is not offered again, while 25.32 gives 2532
    // and is new.
    if (!e.v_validar_nova_pesagem)
        return;
    e.Nova_Pesagem = centesimos(liquido) != centesimos(ultimoPesoGravado());
    e.v_validar_nova_pesagem = false;
}

void BalancasTela::LeituraGenerica(const QString& mensagem)
{
    EstadoPesagem& e = estado();
    try {
        if (e.parametroPeriferico.TempoEspera > 0)
            AguardarProcessandoEventos(e.parametroPeriferico.TempoEspera);
        objBalanca.processarString(mensagem);
        if (!objBalanca.StringProcessada())
            return; // no weight in the message: nothing read, nothing offered
        const double bruto = double(objBalanca.Peso());
        // With the readings closed nothing is shown or offered, but an unloaded scale is still
        // noticed. With a gross of 1.2 and a total tare of 3.0, of which 2.0 is the container's,
        // the net is 0.2; if the minimum is 0.5, the next load counts as new.
        if (!e.Pesando) {
            // The container's tare is left out here.
            const double liquido = bruto - (tela().taras.TaraTotal() - e.vTaraTotalRecipiente);
            if (!e.Nova_Pesagem && liquido <= e.PesoMinimoBalanca)
                e.Nova_Pesagem = true;
            return;
        }
        if (objBalanca.PesoEstavel()) {
            const double liquido = bruto - tela().taras.TaraTotal();
            mostraPesos(bruto, liquido, liquido < 0 ? aparencia::Vermelho : aparencia::Verde);
            // Nothing on the scale beyond its gear: whatever comes next is a
            // new load, also after a label read (nothing to compare it with).
            if (liquido <= 0) {
                e.Nova_Pesagem = true;
                e.v_validar_nova_pesagem = false;
            }
            // A gross of zero or less is shown but leaves Peso_Gravar as it was.
            if (bruto <= 0)
                return;
            e.Peso_Gravar = liquido;
            validaNovaPesagem(liquido);
            // A net eaten up by the tare is never offered, even though Peso_Gravar already holds
            // it. When versaoControleEstoque is 2, the weight is offered only while pnlMensagem is
            // showing.
            if (e.Nova_Pesagem && liquido > 0 && (e.versaoControleEstoque != 2 || ui().pnlMensagem->isVisibleTo(&tela())))
                OferecePeso();
            else
                AplicaRegraConfirmacao();
            return;
        }
        const double liquido = bruto - tela().taras.TaraTotal();
        // A weight still moving is shown but not stored. It marks a new load once the net falls to
        // 1.0 or to the minimum, whichever is higher: with a minimum of 2, a net of 1.5 is enough.
        mostraPesos(bruto, liquido, bruto >= e.PesoMinimoBalanca ? aparencia::Amarelo : aparencia::Vermelho);
        if (!e.Nova_Pesagem && (liquido <= 1.0 || liquido <= e.PesoMinimoBalanca))
            e.Nova_Pesagem = true;
        AplicaRegraConfirmacao();
    } catch (const std::exception& erro) {
        // Logged as written, shown in the operator's language.
        const char* const modelo = QT_TRANSLATE_NOOP("TextoPesagem", "Erro na Rotina de Pesagem Genérica. Erro:");
        qCWarning(lcDevices).noquote() << QString::fromUtf8(modelo) + QString::fromUtf8(erro.what());
        Interacao::atual().mensagemDlg(TextoPesagem::tr(modelo) + QString::fromUtf8(erro.what()), Interacao::Icone::Erro,
                                       QMessageBox::Ok);
        // After a failed reading the load is not offered until a later reading marks it as new
        // again.
        e.Nova_Pesagem = false;
    }
}

void BalancasTela::LeituraFixa(const QString& mensagem)
{
    EstadoPesagem& e = estado();
    if (!e.Pesando)
        return;
    e.Linha = mensagem;
    // The line is emptied on every way out, including the early returns below, so no message is
    // left for the next reading.
    const auto esvazia = qScopeGuard([&e] { e.Linha.clear(); });
    const TParametroBalancaTerminal terminal = LerParametroBalancaTerminal(lista().Q_Parametro_Balanca);
    const TLeituraFixa leitura = InterpretarLeituraFixa(e.Linha, terminal, lista().numero_decimais);
    if (!leitura.Usavel)
        return;
    if (leitura.PesoValido) {
        const double bruto = leitura.PesoBruto;
        // The minimum is tested first and on the gross weight, so a load below it is red even when
        // stable.
        const QColor cor = bruto < e.PesoMinimoBalanca ? aparencia::Vermelho
                           : leitura.Estavel           ? aparencia::Verde
                                                       : aparencia::Amarelo;
        mostraPesos(bruto, bruto - tela().taras.TaraTotal(), cor);
    }
    // Movement means that the load is changing: the pairing starts over and whatever settles next
    // is a new load.
    if (!leitura.Estavel) {
        AplicaRegraConfirmacao();
        e.reiniciarPareamento();
        e.Nova_Pesagem = true;
        return;
    }
    if (!leitura.PesoValido)
        return; // a stable message without a weight pairs with nothing
    const double estavel = leitura.PesoBruto;
    // Under 1.0 the scale counts as unloaded, so the next load is new. A weight above zero still
    // goes on to the pairing below, and only zero or less stops here.
    if (estavel < 1.0) {
        e.reiniciarPareamento();
        e.Nova_Pesagem = true;
        AplicaRegraConfirmacao();
    }
    if (estavel <= 0)
        return;
    e.Peso_Gravar = estavel - tela().taras.TaraTotal();
    // Two successive stable readings must agree, and they fill nPeso1 and nPeso2 in turn. After
    // 25.30 and 25.32 nothing is offered; a third reading of 25.32 goes into nPeso1, equals nPeso2
    // and is offered.
    if (++e.contador == 1) {
        e.nPeso1 = estavel;
    } else {
        e.nPeso2 = estavel;
        e.contador = 0;
    }
    if (e.Nova_Pesagem && e.Peso_Gravar > 0 && e.nPeso1 > 0 && e.nPeso1 == e.nPeso2)
        OferecePeso();
    else
        AplicaRegraConfirmacao();
}

void BalancasTela::OferecePeso()
{
    EstadoPesagem& e = estado();
    tela().ciclo.SinalizaAtividade(); // a new load settled on the scale
    ui().Edit2->setValue(e.Peso_Gravar);
    // Enabled before the click below, because a disabled button ignores click() and the automatic
    // weighing would record nothing.
    ui().B_Confirma->setEnabled(true);
    if (ui().CheckBox1->isChecked())
        ui().B_Confirma->click();
    else if (leitorTecladoAtivo())
        e.leitor_usb = true;
    {
        // The box only mirrors leitor_usb here. Its signals are held back and its handler is
        // called once by hand, so it runs even when the mark did not change.
        const QSignalBlocker bloqueio(ui().CheckBox2);
        ui().CheckBox2->setChecked(e.leitor_usb);
    }
    tela().leitor.CheckBox2Click();
}

void BalancasTela::balancaPerdida(const QString& motivo)
{
    // One loss may be reported several times, by the port or the socket. Only the first report
    // writes the warning, discards the readings and starts the timer.
    if (desconectada_)
        return;
    desconectada_ = true;
    const TParametrizacaoPeriferico& r = estado().parametroPeriferico;
    const QString endereco = conexao_ == Conexao::Rede ? QStringLiteral("%1:%2").arg(r.balancaIP).arg(r.balancaIpPorta)
                                                       : r.PortaComunicacao;
    qCWarning(lcDevices).noquote() << QStringLiteral("A balança em %1 ficou indisponível (%2); nova tentativa a cada %3 ms.")
                                          .arg(endereco, motivo)
                                          .arg(kIntervaloReconexaoMs);
    descartaLeituras();
    ui().Label8->setText(SemLeitura);
    ui().Label22->setText(SemLeitura);
    ui().lblAguardandoPesagem->setVisible(false);
    ui().lblBalancaDesconectada->setVisible(true);
    reconexao_.start();
}

void BalancasTela::descartaLeituras()
{
    EstadoPesagem& e = estado();
    e.Peso_Gravar = 0;
    e.reiniciarPareamento();
    // A new reader forgets whatever the lost scale had sent, but it also starts without settings,
    // so it is configured again from the current record.
    objBalanca = TBalanca();
    ConfigurarBalancaGenerica();
    // A weight the scale put into the weight field goes; a weight typed by hand stays.
    if (ui().Edit2->isReadOnly()) {
        ui().Edit2->setValue(-tela().taras.TaraTotal());
        AplicaRegraConfirmacao();
    }
}

void BalancasTela::tentaReconectar()
{
    if (conexao_ == Conexao::Rede) {
        // Opening a socket takes time. A new attempt starts only from the unconnected state, one
        // under way is left to finish, and its connected signal then ends the loss.
        if (ssClientBalanca.conectado())
            balancaDeVolta();
        else if (ssClientBalanca.state() == QAbstractSocket::UnconnectedState)
            ssClientBalanca.abrir();
        return;
    }
    PortaSerial* porta = ComPortBalanca;
    // Without a network scale or a serial port in use there is nothing to retry, so the loss ends
    // and the timer stops.
    if (conexao_ != Conexao::Serial || !porta) {
        encerraDesconexao();
        return;
    }
    if (!porta->aberta()) {
        // Only a device that is there again is opened: no warning every few seconds meanwhile.
        if (!QFileInfo::exists(CaminhoDispositivoSerial(porta->porta())))
            return;
        try {
            porta->abrir();
            // Bytes left in the buffers must not be read as the first weight after the return. If
            // opening fails, the timer simply tries again.
            porta->limparBuffers(true, true);
        } catch (const ErroPortaSerial&) {
            return;
        }
    }
    balancaDeVolta();
}

void BalancasTela::balancaDeVolta()
{
    qCInfo(lcDevices).noquote() << QStringLiteral("A balança voltou a responder.");
    encerraDesconexao();
}

void BalancasTela::encerraDesconexao()
{
    reconexao_.stop();
    // Also called on every new connection: without a loss only the timer is stopped, and the
    // weights on screen stay.
    if (!desconectada_)
        return;
    desconectada_ = false;
    ui().lblBalancaDesconectada->setVisible(false);
    ui().lblAguardandoPesagem->setVisible(estado().parametroPeriferico.protocoloBalancaPrix == 1);
    ui().Label8->setText(QStringLiteral("0.0"));
    ui().Label22->setText(ui().Label19->text());
}

void BalancasTela::SolicitaLeitura()
{
    if (conexao_ == Conexao::Serial && ComPortBalanca && ComPortBalanca->aberta()) {
        // Only an open serial port is asked. The flag makes the next message the answer to this
        // request, even if the readings are closed when it comes.
        ComPortBalanca->escrever(QByteArray(1, char(estado().parametroPeriferico.ComandoLeituraPrix)));
        leituraSolicitada_ = true;
    }
}

void BalancasTela::LiberaBalanca()
{
    // Closes the devices but keeps the list of connections, unlike liberarConexoes, so
    // RetomaBalanca can connect again without building it anew. Nenhuma comes first, so the
    // closing is not reported as a loss.
    conexao_ = Conexao::Nenhuma;
    reconexao_.stop();
    ComDataPacketBalanca.definirPorta(nullptr);
    FecharDispositivo(&ssClientBalanca);
    for (QObject* conexao : std::as_const(FListaDeBalanca))
        if (auto* porta = qobject_cast<PortaSerial*>(conexao))
            FecharDispositivo(porta);
}

void BalancasTela::RetomaBalanca()
{
    if (estado().parametroPeriferico.TerminalSemPortaSerial == 0)
        ConectarBalanca();
}
