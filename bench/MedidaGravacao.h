#pragma once
// The recording statement at volume: one weighing recorded per call on a
// plant, timed call by call, with the round trips each weighing costs.
class PlantaMedida;

// Records weighings of today's first beef order on the plant inside one unit
// that is rolled back at the end (the plant keeps its rows as they were; the
// sequences move on). Prints median, p99 and round trips per weighing for a
// plain piece and for a piece that quarters; false when a target is missed.
bool medirGravacao(PlantaMedida& planta, int pesagens);
