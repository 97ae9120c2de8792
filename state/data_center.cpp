/*
 * Holds the saved game and its load flags, and resets them together with the network clock.
 */
#include "state/data_center.h"

std::shared_ptr<GameData> DataCenter::data;
bool DataCenter::loaded = false;
bool DataCenter::startLoading = false;

void DataCenter::Reset() {
    ntp_.reset();
    ClearNetworkTime();
    data.reset();
    loaded = false;
    startLoading = false;
}
