#pragma once
// The translation contexts of the texts the operator sees that are set in
// code rather than in a form: one per concern, so that lupdate extracts each
// literal written as `TextoPesagem::tr("…")` and the host's language
// translates it when it is shown. Texts that go to the database, a label, a
// device or a log, and texts the code compares, are not written this way.
#include <QCoreApplication>
#include <QString>

// The weighing screen and its workflows (src/production/pesagem).
struct TextoPesagem {
    Q_DECLARE_TR_FUNCTIONS(TextoPesagem)
};
// The raw-material return window (src/production/retorno).
struct TextoRetorno {
    Q_DECLARE_TR_FUNCTIONS(TextoRetorno)
};
// The production list, its report and its stops (src/production).
struct TextoProducao {
    Q_DECLARE_TR_FUNCTIONS(TextoProducao)
};
// Labels, printers and graphics packages (src/labels).
struct TextoEtiquetas {
    Q_DECLARE_TR_FUNCTIONS(TextoEtiquetas)
};
// Scales, readers and serial ports (src/devices).
struct TextoDispositivos {
    Q_DECLARE_TR_FUNCTIONS(TextoDispositivos)
};
// The database connection and its sessions (src/db, src/shell).
struct TextoBanco {
    Q_DECLARE_TR_FUNCTIONS(TextoBanco)
};
// The shared windows and routines (src/common, src/shell).
struct TextoComum {
    Q_DECLARE_TR_FUNCTIONS(TextoComum)
};
