#include "quorel/client.h"
#include "vanta/flp/client.h"

using namespace vanta;

extern "C" flp::TFruityPlug* CreatePlugInstance(flp::TFruityPlugHost* host, flp::Tag tag) {
    return flp::createPlugInstance(createClient<quorel::QuorelClient>, host, tag);
}
