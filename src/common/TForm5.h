#pragma once
// What the four base windows share: the white tool bar panel on top
// (Panel_ToolBar with Panel_TopToolBar, the flat buttons of ToolBar1 and the
// line Bevel_Panel), the body where a window's own form goes, and Enter
// moving to the next control.
#include <QDialog>

namespace Ui { class TForm5; }
class QAbstractItemView;
class QAction;
class QFrame;
class QToolButton;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    ~TForm5() override;

    // Where a window's own form is set up.
    QWidget* corpo() const;
    QFrame* painelBarra() const; // Panel_ToolBar
    QFrame* barra() const;       // ToolBar1
    // A tool bar button by its object name.
    QToolButton* botaoBarra(const QString& nome) const;

protected:
    // How Enter behaves on each base window.
    enum class EnterComoTab {
        ForaDeMemoEGrade,   // the single and detail windows
        ComControleFocado,  // the filter dialog: only when some control has the focus
    };
    TForm5(EnterComoTab enter, QWidget* parent);

    // Sets a window's form on the body. A child "BotoesBarra" of the form is
    // moved into the tool bar (before the base window's own buttons); the
    // form's caption becomes the window's; its actions take their shortcuts
    // on the whole window.
    template <class Ui>
    void montarForm(Ui& ui)
    {
        ui.setupUi(corpo());
        incorporarForm(corpo());
    }
    // Sets a base window's own buttons form on the tool bar at the position.
    template <class Ui>
    void montarBotoes(Ui& ui, int posicao = -1)
    {
        QWidget* area = novaAreaBotoes(posicao);
        ui.setupUi(area);
        incorporarBotoes(area);
    }

    // Clears the focus so the focused field's exit runs; false when the field
    // kept it (a value it refuses to leave).
    bool LimpaControleAtivo();

    void keyPressEvent(QKeyEvent* evento) override;
    // Enter in a data grid: the next column, wrapping to the first.
    static void proximaColuna(QAbstractItemView* grade);

private:
    QWidget* novaAreaBotoes(int posicao);
    void incorporarForm(QWidget* form);
    void incorporarBotoes(QWidget* area);
    void adotarAcoes(QWidget* origem);
    void nomearJanela();
    bool enterComoTab(QKeyEvent* evento);

    Ui::TForm5* ui;
    EnterComoTab enter_;
};
