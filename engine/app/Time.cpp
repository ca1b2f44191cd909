/*
 * Defines the one clock state that Time's static getters read.
 */
#include "engine/app/Time.h"

namespace engine {
Time::State Time::s;
}
