// The eight counters. Each fills the kitchen's frame with its room, its furniture and its stations.
#pragma once

namespace saltmarrow {

struct Kitchen;

void buildDiner(Kitchen& kitchen);
void buildCafe(Kitchen& kitchen);
void buildGrill(Kitchen& kitchen);
void buildBreakfast(Kitchen& kitchen);
void buildStreetStall(Kitchen& kitchen);
void buildSeafood(Kitchen& kitchen);
void buildSweetShop(Kitchen& kitchen);
void buildShawarma(Kitchen& kitchen);

} // namespace saltmarrow
