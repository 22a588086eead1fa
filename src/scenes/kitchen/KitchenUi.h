// Everything that lies over a kitchen: display, dialogs, results, tutorial and story.
#pragma once

namespace saltmarrow {

class GameManager;
class Node;

/// Sets the controller's display links. Call it last: it looks for the customers and the counter's stations.
void addKitchenUi(Node& root, GameManager& game);

} // namespace saltmarrow
