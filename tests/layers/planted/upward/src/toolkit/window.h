#pragma once
// Planted for the layer check's own test: the toolkit reaching up to the app.
#include "app/desk.h"
#include "toolkit/control.h"
