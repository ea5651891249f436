#pragma once
// The pace of a line over one day: the kilograms each of the day's orders
// produced per quarter of an hour (whenever they were weighed, so that a
// shift across midnight shows whole), and the line's production stops, read
// in one statement on the server's clock.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

struct SerieRitmo {
    double idOrdem = 0;
    QString produto;               // the order's product, as the legend names it
    QMap<QDateTime, double> kg;    // start of each quarter with weighings -> kg
};

struct BandaParada {
    QDateTime inicio;
    QDateTime fim;
};

struct RitmoLinha {
    QList<SerieRitmo> series;
    QList<BandaParada> paradas;

    // Reads the day of the line (weighings of other production locations
    // left out, as the list leaves them). Throws the database's error.
    static RitmoLinha ler(double idLinha, const QDate& dia, int idLocalProducao);
};
