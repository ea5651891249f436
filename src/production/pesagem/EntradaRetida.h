#pragma once
// The weighing screen's input while a weighing unit lives: nothing starts
// inside a unit in progress. Function keys and clicks on the screen's
// buttons are refused with the beep; other keys (a keyboard reader typing
// its code) and the codes of the serial reader wait, and reach the screen
// in their order once no unit is left.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class QEvent;

class EntradaRetida : public QObject {
public:
    // eFuncao: whether a key press is one of the screen's function keys.
    explicit EntradaRetida(std::function<bool(const QEvent&)> eFuncao, QObject* parent = nullptr);

    // True when the event, bound for objeto, was held or refused (the screen
    // does not handle it now).
    bool filtra(QObject* objeto, QEvent* evento);
    // True when the action was kept to run after the unit.
    bool adia(std::function<void()> acao);

private:
    void libera();

    std::function<bool(const QEvent&)> eFuncao_;
    std::vector<std::function<void()>> retidas_;
    QTimer espera_;
    bool liberando_ = false;
};
