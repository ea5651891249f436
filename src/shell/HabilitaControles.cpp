#include "shell/RotinasTexto.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

bool ehGrupoDeOpcoes(QWidget* w)
{
    auto* grupo = qobject_cast<QGroupBox*>(w);
    return grupo && !grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Controls built of inner widgets are one control: their insides are left alone.
bool ehControleComposto(QWidget* w)
{
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLineEdit*>(w);
}

} // namespace

void HabilitaControles(QWidget* container, bool habilita)
{
    if (!container)
        return;
    const auto filhos = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos) {
        if (!ehControleComposto(w) && !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(w, habilita);
        // A plain single-line edit stays enabled and only becomes read-only;
        // edits of other kinds (the numeric field among them) are disabled.
        if (w->metaObject() == &QLineEdit::staticMetaObject) {
            static_cast<QLineEdit*>(w)->setReadOnly(!habilita);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                   qobject_cast<QAbstractItemView*>(w) || ehGrupoDeOpcoes(w)) {
            w->setEnabled(habilita);
        }
    }
}
