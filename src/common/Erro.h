#pragma once
// An error raised by the module itself, with its text as the operator reads it.
#include <QString>
#include <stdexcept>

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The text of any exception as the module shows it.
QString TextoExcecao(const std::exception& e);
