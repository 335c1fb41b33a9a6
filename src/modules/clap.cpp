#include "quorel/client.h"
#include "vanta/clap/entry.h"

using namespace vanta;

extern "C" [[gnu::visibility("default")]] constinit const clap::clap_plugin_entry clap_entry =
    clap::entryFor<createClient<quorel::QuorelClient>>;
