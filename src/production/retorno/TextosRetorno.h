#pragma once
// What the return window's files share: its fixed texts, and how it shows
// weights, dates and the colour of a caption.
#include "common/MascaraNumero.h"
#include "common/Textos.h"
#include "db/Value.h"

#include <QDateTime>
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
inline void corTexto(QWidget* w, const char* cor) { w->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor))); }

} // namespace textosRetorno
