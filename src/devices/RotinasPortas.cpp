/*
 * Sets up, probes and closes the serial port or TCP socket behind a scale or barcode reader. A
 * set-up call first closes the device, which writes an open serial port's settings to PORT.INI,
 * then applies the record or reloads that file, probes the port and only then opens it. Settings
 * are filtered on the way to PortaSerial, and one that is skipped leaves the port as it was.
 * Detection works apart from this: it reads from one port name after another and stores the name
 * that answered in the database.
 */
#include "devices/RotinasPortas.h"

#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "devices/ClienteTcp.h"
#include "devices/Espera.h"
#include "devices/PacoteDados.h"
#include "devices/PortaSerial.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <initializer_list>
#include <unistd.h>

namespace {

const QString kPortIni = QStringLiteral("PORT.INI");

// The warnings of the port set-up, all under the same caption.
void advertencia(const QString& texto)
{
    Interacao::atual().mensagemDlg(texto, Interacao::Icone::Aviso, QMessageBox::Ok,
                                   TextoDispositivos::tr(".:: Advertência ::."));
}

QString textoPortaInexistente(const QString& prefixo, const QString& nome)
{
    return TextoDispositivos::tr("%1 \"%2\" não existe ou está indisponível.").arg(prefixo, nome);
}

void dispositivoDesconhecido()
{
    advertencia(TextoDispositivos::tr("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

// A folder of this user that nobody else can swap for a link.
bool pastaPropria(const QString& pasta)
{
    // isDir is also true for a link that leads to a folder, so the link itself has to be ruled out
    // separately.
    const QFileInfo fi(pasta);
    return fi.isDir() && !fi.isSymLink() && fi.ownerId() == ::getuid() && fi.isWritable();
}

void aplicar(PortaSerial& porta, qint32 baud, qint32 dados, double parada, TParidadePeriferico paridade,
             TControleFluxo fluxo, std::initializer_list<qint32> baudsAceitos)
{
    // The accepted rates differ by device: 300 is set on a scale's port, but the reader's list
    // starts at 2400, so there the same value changes nothing.
    if (std::find(baudsAceitos.begin(), baudsAceitos.end(), baud) != baudsAceitos.end())
        porta.definirVelocidade(baud);
    // The enumerators of DataBits equal the number of bits, which makes the cast valid only within
    // 5 to 8.
    if (dados >= 5 && dados <= 8)
        porta.definirBitsDados(QSerialPort::DataBits(dados));
    // 1.0 and 1.5 have exact binary forms, so comparing with == is reliable here. Every other
    // value selects two stop bits.
    if (parada == 1.0)
        porta.definirBitsParada(QSerialPort::OneStop);
    else if (parada == 1.5)
        porta.definirBitsParada(QSerialPort::OneAndHalfStop);
    else
        porta.definirBitsParada(QSerialPort::TwoStop);
    // The record's value is the index, so it must lie in 0..4 here and in 0..2 for the flow table
    // below, and the order of the entries is tied to that of the enumerators. Mark stands before
    // Space, unlike in kParidades, so an index of one table does not fit the other.
    static const QSerialPort::Parity paridades[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                    QSerialPort::OddParity, QSerialPort::MarkParity,
                                                    QSerialPort::SpaceParity};
    porta.definirParidade(paridades[paridade]);
    static const QSerialPort::FlowControl fluxos[] = {QSerialPort::NoFlowControl, QSerialPort::HardwareControl,
                                                      QSerialPort::SoftwareControl};
    porta.definirControleFluxo(fluxos[fluxo]);
}

// Falls back to "1", so the file always receives one of the three texts that
// CarregarConfiguracaoPorta recognises.
QString textoParada(QSerialPort::StopBits b)
{
    switch (b) {
    case QSerialPort::OneAndHalfStop: return QStringLiteral("1.5");
    case QSerialPort::TwoStop: return QStringLiteral("2");
    default: return QStringLiteral("1");
    }
}

// Parallel tables: kParidades[i] is the text kept in PORT.INI for kParidadesQt[i], so both must
// change together. Odd, for example, is at index 2 in each. CarregarConfiguracaoPorta walks
// exactly five entries.
const char* const kParidades[] = {"None", "Even", "Odd", "Space", "Mark"};
const QSerialPort::Parity kParidadesQt[] = {QSerialPort::NoParity, QSerialPort::EvenParity, QSerialPort::OddParity,
                                            QSerialPort::SpaceParity, QSerialPort::MarkParity};

QString arquivoIni(const QString& pasta, const QString& arquivo)
{
    // A folder made only of blanks counts as empty. Any other folder is used as given, without
    // trimming.
    const QString base = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    return QDir(base).filePath(arquivo);
}

} // namespace

QString PastaTemporaria()
{
    const QString base = QDir::tempPath();
    QString pasta = base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("QUINTARA"));
    if (!pasta.isEmpty())
        QDir().mkpath(pasta);
    // The result of mkpath is not looked at, because pastaPropria judges what is really there: a
    // folder that could not be created fails this test just as one owned by somebody else does.
    if (pasta.isEmpty() || !pastaPropria(pasta)) {
        // The shared temporary folder may hold another user's QUINTARA: use the user's own.
        pasta = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                    .filePath(QStringLiteral("ZENTA"));
        QDir().mkpath(pasta);
    }
    return pasta + u'/';
}

bool PortaSerialExiste(const QString& nomePorta)
{
    // Existence is tested by really opening the port, and QSerialPort opens exclusively, so a port
    // already in use counts as missing. A caller must close its own PortaSerial on that name
    // first, as the set-up functions do through FecharDispositivo.
    const QString caminho = CaminhoDispositivoSerial(nomePorta);
    if (caminho.isEmpty())
        return false;
    QSerialPort p;
    p.setPortName(caminho);
    if (!p.open(QIODevice::ReadWrite)) {
        qCWarning(lcDevices).noquote() << QStringLiteral("A porta %1 (%2) não existe ou está indisponível: %3")
                                              .arg(nomePorta, caminho, p.errorString());
        return false;
    }
    p.close();
    return true;
}

void AplicarConfiguracaoBalanca(PortaSerial& porta, const TParametrizacaoPeriferico& r)
{
    aplicar(porta, r.BitsSegundos, r.BitsDados, r.BitsParada, r.Paridade, r.ControleFluxo,
            {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000});
}

void AplicarConfiguracaoLeitor(PortaSerial& porta, const TParametrizacaoPeriferico& r)
{
    aplicar(porta, r.BitsSegundosLeitor, r.BitsDadosLeitor, r.BitsParadaLeitor, r.ParidadeLeitor,
            r.ControleFluxoLeitor, {2400, 4800, 9600, 14400, 19200, 38400});
}

bool ConfigurarPortaBalanca(QObject* componente, const TParametrizacaoPeriferico& r)
{
    const QString pasta = PastaTemporaria();
    // Must come before the settings are loaded: if the port was open, its settings go to PORT.INI
    // here, and a record that is not Parametrizado reads them back below from the same folder.
    FecharDispositivo(componente);
    if (auto* porta = qobject_cast<PortaSerial*>(componente)) {
        if (r.Parametrizado) {
            porta->definirPorta(r.PortaComunicacao);
            AplicarConfiguracaoBalanca(*porta, r);
        } else {
            CarregarConfiguracaoPorta(*porta, pasta, kPortIni);
        }
        if (r.PortaComunicacao.isEmpty())
            return false;
        if (!PortaSerialExiste(r.PortaComunicacao)) {
            advertencia(textoPortaInexistente(TextoDispositivos::tr("Porta de Comunicação parametrizada"),
                                              r.PortaComunicacao));
            return false;
        }
        // The port can pass the probe above and still fail to open here. That exception becomes a
        // plain false, without a dialog.
        try {
            porta->abrir();
            porta->limparBuffers(true, true);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    if (auto* cliente = qobject_cast<ClienteTcp*>(componente)) {
        cliente->abort();
        AguardarProcessandoEventos(250);
        cliente->definirHost(r.balancaIP);
        cliente->definirPorta(r.balancaIpPorta);
        cliente->abrir();
        // A socket that is still connecting is not a failure. UnknownSocketError is the value Qt
        // starts with, so the warning needs both an unconnected socket and an error that was
        // really recorded.
        if (cliente->state() == QAbstractSocket::UnconnectedState &&
            cliente->error() != QAbstractSocket::UnknownSocketError) {
            qCWarning(lcDevices).noquote() << QStringLiteral("Não foi possível conectar a balança %1:%2: %3")
                                                  .arg(cliente->host()).arg(cliente->porta()).arg(cliente->errorString());
            advertencia(TextoDispositivos::tr("Não foi possível abrir a porta de comunicação \"%1:%2\r%3")
                            .arg(cliente->host()).arg(cliente->porta()).arg(cliente->errorString()));
        }
        // False even when connecting goes well, since the attempt may still be under way.
        // VerificarConexaoBalanca gives the answer later.
        return false;
    }
    dispositivoDesconhecido();
    return false;
}

bool VerificarConexaoBalanca(ClienteTcp* cliente)
{
    // The socket completes its connection through the event loop, so the waits have to keep events
    // running. The state is looked at once, after both waits, so a quick connection does not
    // shorten them.
    AguardarProcessandoEventos(300);
    AguardarProcessandoEventos(300);
    if (cliente && cliente->conectado())
        return true;
    // A null client is reported like one that failed, with an empty address.
    const QString endereco = cliente ? QStringLiteral("%1:%2").arg(cliente->host()).arg(cliente->porta()) : QString();
    qCWarning(lcDevices).noquote() << QStringLiteral("A balança %1 não conectou: %2")
                                          .arg(endereco, cliente ? cliente->errorString() : QString());
    advertencia(textoPortaInexistente(TextoDispositivos::tr("Porta de Comunicação parametrizada"), endereco));
    return false;
}

// The record is taken by value because the port name found in PORT.INI is written into it below,
// and that change must not reach the caller.
bool ConfigurarPortaLeitor(QObject* componente, PacoteDados* pacote, TParametrizacaoPeriferico r)
{
    const QString pasta = PastaTemporaria();
    FecharDispositivo(componente);
    auto* porta = qobject_cast<PortaSerial*>(componente);
    // Only a serial port is accepted: a ClienteTcp has already been closed above, yet is refused
    // here as unknown.
    if (!porta) {
        dispositivoDesconhecido();
        return false;
    }
    if (!r.Parametrizado) {
        CarregarConfiguracaoPorta(*porta, pasta, kPortIni);
        // From here on the record names the port in use, whichever source it came from, so the
        // probe and its warning need no second case.
        r.PortaComunicacaoLeitor = porta->porta();
    }
    if (!PortaSerialExiste(r.PortaComunicacaoLeitor)) {
        advertencia(textoPortaInexistente(TextoDispositivos::tr("Leitor Serial parametrizado"), r.PortaComunicacaoLeitor));
        return false;
    }
    try {
        if (r.Parametrizado) {
            porta->definirPorta(r.PortaComunicacaoLeitor);
            AplicarConfiguracaoLeitor(*porta, r);
        }
        // The framing is set before the port opens, so no data can arrive ahead of it. Without a
        // packet object the port is opened all the same.
        if (pacote) {
            pacote->definirPorta(porta);
            pacote->definirInicio(r.StringInicioLeitor);
            pacote->definirFim(r.StringFimLeitor);
        }
        porta->abrir();
        porta->limparBuffers(true, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GravarConfiguracaoPorta(PortaSerial& porta, const QString& pasta, const QString& arquivo)
{
    try {
        QSettings ini(arquivoIni(pasta, arquivo), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ComPort"));
        ini.setValue(QStringLiteral("Port"), porta.porta());
        ini.setValue(QStringLiteral("BaudRate"), porta.velocidade());
        ini.setValue(QStringLiteral("DataBits"), int(porta.bitsDados()));
        ini.setValue(QStringLiteral("StopBits"), textoParada(porta.bitsParada()));
        // find returns the end pointer for a parity the table lacks, and index 0 then stores
        // "None". EvenParity is found at position 1 and stored as "Even".
        const auto* p = std::find(std::begin(kParidadesQt), std::end(kParidadesQt), porta.paridade());
        ini.setValue(QStringLiteral("Parity"), QLatin1String(kParidades[p == std::end(kParidadesQt) ? 0 : p - kParidadesQt]));
        ini.endGroup();
        ini.sync();
    } catch (const std::exception&) {
    }
}

void CarregarConfiguracaoPorta(PortaSerial& porta, const QString& pasta, const QString& arquivo)
{
    try {
        const QString caminho = arquivoIni(pasta, arquivo);
        // Without a file the port keeps its present settings, and the caller is not told.
        if (!QFileInfo::exists(caminho))
            return;
        QSettings ini(caminho, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ComPort"));
        if (ini.contains(QStringLiteral("Port")))
            porta.definirPorta(ini.value(QStringLiteral("Port")).toString());
        bool ok = false;
        // toInt clears ok for a missing key or a text that is no number, so such an entry changes
        // nothing. The rate is not held to the device lists here: 7200 is taken from the file,
        // though aplicar would skip it for both devices.
        const int baud = ini.value(QStringLiteral("BaudRate")).toInt(&ok);
        if (ok && baud > 0)
            porta.definirVelocidade(baud);
        const int dados = ini.value(QStringLiteral("DataBits")).toInt(&ok);
        if (ok && dados >= 5 && dados <= 8)
            porta.definirBitsDados(QSerialPort::DataBits(dados));
        // Unlike in aplicar, an unknown value changes nothing: the text "3" is ignored, while a 3
        // in the record selects two stop bits.
        const QString parada = ini.value(QStringLiteral("StopBits")).toString();
        if (parada == u"1")
            porta.definirBitsParada(QSerialPort::OneStop);
        else if (parada == u"1.5")
            porta.definirBitsParada(QSerialPort::OneAndHalfStop);
        else if (parada == u"2")
            porta.definirBitsParada(QSerialPort::TwoStop);
        const QString paridade = ini.value(QStringLiteral("Parity")).toString();
        // A text such as "odd" matches at i = 2 and sets OddParity. One that matches no entry
        // leaves the parity alone.
        for (int i = 0; i < 5; ++i)
            if (paridade.compare(QLatin1String(kParidades[i]), Qt::CaseInsensitive) == 0)
                porta.definirParidade(kParidadesQt[i]);
    } catch (const std::exception&) {
    }
}

void FecharDispositivo(QObject* componente)
{
    // qobject_cast gives null for a null object or one of another type, so such a component passes
    // both branches untouched.
    if (auto* porta = qobject_cast<PortaSerial*>(componente)) {
        // Returning before the save keeps a port that is not open from overwriting the settings in
        // PORT.INI.
        if (!porta->aberta())
            return;
        GravarConfiguracaoPorta(*porta, QString(), kPortIni);
        porta->limparBuffers(true, true);
        porta->fechar();
    } else if (auto* socket = qobject_cast<QAbstractSocket*>(componente)) {
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->abort();
    }
}

QString LerPortaSerial(PortaSerial& porta, const QString& nomePorta)
{
    // Closed directly and not through FecharDispositivo, so a search does not overwrite PORT.INI
    // with each name it tries. The port is not closed again on the way out; the next call does
    // that here.
    porta.fechar();
    porta.definirPorta(nomePorta);
    try {
        porta.abrir();
        // The first read that brings anything ends the loop, so the result may be just a piece of
        // what the device sends.
        for (int i = 0; i < 31; ++i) {
            const QByteArray lido = porta.lerAguardando(4, 1024);
            if (!lido.isEmpty())
                return QString::fromLatin1(lido);
        }
    } catch (const ErroPortaSerial&) {
    }
    // Reached both by a silent port and by one that raised ErroPortaSerial, so a search passes
    // over either in the same way.
    return {};
}

void DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& r, PortaSerial& porta)
{
    if (r.detectar_porta_serial != 1)
        return;
    // The port's current name is tried first. If it answers, the loop is skipped and encontrada
    // stays empty, so nothing is saved.
    QString lido = LerPortaSerial(porta, porta.porta());
    QString encontrada;
    // With a scale answering on COM3, the reads for n = 1 and 2 are empty, n = 3 sets encontrada
    // to "COM3", and lido, no longer empty, ends the loop.
    for (int n = 1; lido.isEmpty() && n <= 20; ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        lido = LerPortaSerial(porta, nome);
        if (!lido.isEmpty())
            encontrada = nome;
    }
    if (lido.isEmpty())
        Interacao::atual().mensagemDlg(TextoDispositivos::tr("Atenção! Balança não localizada! Verifique se a Balança está "
                                                      "ligada e conectada na Estação de Trabalho!!"),
                                       Interacao::Icone::Aviso, QMessageBox::Ok);
    if (!encontrada.isEmpty() && encontrada != r.PortaComunicacao)
        SalvarPortaSerialBalanca(r, encontrada);
}

void SalvarPortaSerialBalanca(const TParametrizacaoPeriferico& r, const QString& nomePorta)
{
    // A blank name must not replace the port stored for the scale item.
    if (nomePorta.trimmed().isEmpty())
        return;
    db::Query q(QStringLiteral("data_base"));
    q.setSql(QStringLiteral("CALL zenta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
                            ":p_id_parametro_balanca_item, :p_porta)"));
    q.paramByName(QStringLiteral("p_id_parametro_balanca_item")).setFloat(r.id_parametro_balanca_item);
    q.paramByName(QStringLiteral("p_porta")).setString(nomePorta);
    q.execSql();
}
