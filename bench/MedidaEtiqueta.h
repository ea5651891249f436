#pragma once
// Sending one demo-sized ZPL label to a device port (a captured file behind
// the port map) and to a pseudo-terminal: median and p99 against the target.
// Prints its table; returns 0 when the target is met and every label arrived
// byte-exact, 1 otherwise.
int MedirEnvioEtiqueta(int amostras);
