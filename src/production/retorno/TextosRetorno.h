#pragma once
// What the return window's files share: its fixed texts, and how it shows
// weights, tares, dates and the colour of a caption.
#include "common/FormatoNumerico.h"
#include "common/MascaraNumero.h"
#include "common/Textos.h"
#include "db/Value.h"

#include <QDateTime>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace textosRetorno {

inline QString semPesagens() { return TextoRetorno::tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."); }
inline const QString kPesoZero = QStringLiteral("0.000");

inline QString peso(double valor) { return FormatFloat(QStringLiteral("###0.000"), valor); }
inline QString dataTexto(const db::Value& v)
{
    return v.isNull() ? QString() : v.asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}
inline void corTexto(QWidget* w, const char* cor)
{
    const QString estilo = QStringLiteral("color: %1;").arg(QLatin1String(cor));
    if (w->styleSheet() != estilo) // every scale reading shows the tare again
        w->setStyleSheet(estilo);
}
// The tare on the weight panel: taken off ("-2.500") in red; none ("0.000")
// in the gross weight's yellow, as the weighing screen shows its tare.
inline void mostraTara(QLabel* rotulo, double tara)
{
    const QString texto = formatoNumerico::formatarDescontado(tara, 3);
    rotulo->setText(texto);
    corTexto(rotulo, texto.startsWith(u'-') ? "red" : "yellow");
}

} // namespace textosRetorno
