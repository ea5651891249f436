#pragma once
// A wait of the weighing windows: the window keeps painting and network and
// serial events keep arriving, but no keystroke or click is handled until the
// time is over. Then every pending event runs once.
void AguardarProcessandoEventos(int milissegundos);
