#pragma once
// Planted for the layer check's own test: Qt below ui/.
#include <QString>
#include <string>
