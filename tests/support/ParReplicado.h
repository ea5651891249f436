#pragma once
// A primary with its synchronous hot standby, of the failover tests and the
// soak's failover: scripts/pg.sh's pair in a folder of its own (var/pg-failover),
// so that killing its primary never touches the cluster other runs use.
// While it lives, the test databases (BancoTeste) are made on it and the
// connection strings name both servers, the primary first, read-write only.
#include <QString>

class ParReplicado {
public:
    // Starts the pair (and loads db/ into it when it changed); one user of
    // the folder at a time, the next waits. Throws when it cannot.
    ParReplicado();
    // Stops both servers.
    ~ParReplicado();
    ParReplicado(const ParReplicado&) = delete;
    ParReplicado& operator=(const ParReplicado&) = delete;

    // The operator on a database of the pair, over the servers' sockets.
    QString conninfo(const QString& banco, const QString& usuario = QStringLiteral("operador")) const;
    // The superuser on the standby alone (it streams and replays).
    QString conninfoStandby(const QString& banco) const;
    // The superuser on the primary alone.
    QString conninfoPrimario(const QString& banco) const;
    // The same as a URI (a word with no spaces, for a terminal's command line).
    QString uriPrimario(const QString& banco) const;
    // The pid files of the servers' postmasters, and the primary's pid now.
    QString arquivoPidPrimario() const;
    QString arquivoPidStandby() const;
    qint64 pidPrimario() const;
    int portaPrimario() const;

    // The failover as a plant's manager does it: the primary dies as in a
    // crash (pg_ctl stop -m immediate), the standby is promoted.
    void matarPrimario();
    // Whether the server of that pid still runs.
    static bool vivo(qint64 pid);
    void promover();
    // A standby again (the old primary made again from the new one).
    void refazerStandby();

private:
    QString pgsh(const QString& comando) const;
    QString ler(const char* arquivo) const;
    QString pasta_;
    int trava_ = -1;
};
