#pragma once
// A small settings file edited in place, the way the printer settings files
// (".\PORT.INI", ".\PORTIMPRESSORA.INI") are shared: one writer changes one
// key, or the first line, and every other line of the file stays as it was,
// byte for byte (its code page, UTF-8 or Windows-1252, and its line end).
// Sections and keys are compared ignoring case. A whole-file rewriter would
// drop the first line "[PORTA] <port>" that is not a plain section header.
#include <QString>
#include <QStringList>

class ArquivoIni {
public:
    explicit ArquivoIni(const QString& caminho);

    const QString& caminho() const { return caminho_; }
    bool existe() const;

    // The first line of the file; empty when it has none.
    QString primeiraLinha() const;
    // Replaces the first line (or writes it when the file is empty or missing),
    // keeping the rest. A file that had nothing else gets no line end.
    bool gravarPrimeiraLinha(const QString& linha) const;

    QString valor(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // Sets secao/chave, adding the key or the section when missing.
    bool gravar(const QString& secao, const QString& chave, const QString& valor) const;

private:
    // The file's lines as stored, each without its LF (a CR stays in it).
    struct Conteudo {
        QList<QByteArray> linhas;
        bool fimDeLinha = false;  // the last line ends with LF
        bool utf8 = true;         // the file reads as UTF-8 (else Windows-1252)
        QByteArray quebra = "\r\n";
        QString texto(qsizetype i) const;
        QByteArray codificar(const QString& linha) const;
    };
    Conteudo ler() const;
    QStringList linhas() const;
    bool salvar(const Conteudo& conteudo) const;

    QString caminho_;
};
