#include "production/pesagem/MemoriaLeitura.h"

#include "shell/RotinasBanco.h"

void MemoriaLeitura::esquece()
{
    consultas_.clear();
    marcas_.clear();
    dia_.reset();
}

std::shared_ptr<db::Query> MemoriaLeitura::abre(const QString& chave, const std::function<void(db::Query&)>& prepara)
{
    if (ativa())
        if (const auto lida = consultas_.constFind(chave); lida != consultas_.cend())
            return *lida;
    auto q = std::make_shared<db::Query>();
    prepara(*q);
    q->open();
    if (ativa())
        consultas_.insert(chave, q);
    return q;
}

QDate MemoriaLeitura::diaServidor()
{
    if (ativa() && dia_)
        return *dia_;
    const QDate dia = DataHoraServidor().date();
    if (ativa())
        dia_ = dia;
    return dia;
}

bool MemoriaLeitura::aberta(const QString& nome, const QString& chave) const
{
    if (!ativa())
        return false;
    const auto m = marcas_.constFind(nome);
    return m != marcas_.cend() && *m == chave;
}

void MemoriaLeitura::marca(const QString& nome, const QString& chave)
{
    if (ativa())
        marcas_.insert(nome, chave);
}
