/*
 * Gives kinds without a creation step of their own a trace in the debug log.
 */
#include "kitchen/serving/order_serving_script.h"

#include "platform/log.h"

void OrderServingScript::awake() { eng::debugLog(gameObject().name); }
