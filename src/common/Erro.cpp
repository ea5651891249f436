/*
 * Finds an exception's text by its dynamic type, falling back to what() read as UTF-8.
 */
#include "common/Erro.h"

#include "db/DbError.h"

QString TextoExcecao(const std::exception& e)
{
    if (auto* erro = dynamic_cast<const Erro*>(&e))
        return erro->mensagem();
    if (auto* db = dynamic_cast<const db::DbError*>(&e))
        return db->message();
    return QString::fromUtf8(e.what());
}
