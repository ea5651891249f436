#pragma once
// The module's two sounds. Each is a WAV file whose path is a setting of the
// workstation ("sons/erro", "sons/ok"); by default the files the module ships.
#include "common/Interacao.h"

#include <QString>

// The configured file of the sound.
QString ArquivoSom(Interacao::Som som);
// True when the sound's file exists (a weighing window enables its player only then).
bool SomDisponivel(Interacao::Som som);

enum class ResultadoSom { Arquivo, Bipe };
// Plays the file when it exists, the system beep otherwise. Never blocks and
// never fails: a player that cannot play is ignored.
ResultadoSom TocarSom(const QString& arquivo);
// Frees the players; the module calls it when it is released.
void LiberarSons();
