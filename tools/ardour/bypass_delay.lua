-- On a track, impulses, the plug-in and a finder: how late an impulse comes out when the plug-in's own power
-- switch is off, and when the host bypasses it instead. Both must be the latency that the plug-in reports.

local pluginID = "0B20BA920CE0B1457876724332387340"
local enabledPort = 1 -- after the host's bypass at port 0
local settle = 1200000 -- microseconds: several impulses, and the power switch's fade

AudioEngine:set_backend("None (Dummy)", "", "")
AudioEngine:start(false)
local session = create_session(os.getenv("BYPASS_FOLDER"), "bypass", 48000)
local track = session:new_audio_track(2, 2, nil, 1, "Track", ARDOUR.PresentationInfo.max_order,
    ARDOUR.TrackMode.Normal, true):front()
local source = ARDOUR.LuaAPI.new_luaproc(session, "Check Impulses")
local plugin = ARDOUR.LuaAPI.new_plugin(session, pluginID, ARDOUR.PluginType.VST3, "")
local finder = ARDOUR.LuaAPI.new_luaproc(session, "Check Impulse Finder")
assert(not source:isnil() and not plugin:isnil() and not finder:isnil(), "the host lacks a processor")
track:add_processor_by_index(source, 0, nil, true)
track:add_processor_by_index(plugin, 1, nil, true)
track:add_processor_by_index(finder, 2, nil, true)

ARDOUR.LuaAPI.set_processor_param(plugin, enabledPort, 0)
ARDOUR.LuaAPI.usleep(settle)
local switchedOff = ARDOUR.LuaAPI.get_processor_param(finder, 0)
ARDOUR.LuaAPI.set_processor_param(plugin, enabledPort, 1)
plugin:to_insert():enable(false)
ARDOUR.LuaAPI.usleep(settle)
local bypassed = ARDOUR.LuaAPI.get_processor_param(finder, 0)
print(string.format("an impulse comes out %d samples late with the power switched off, %d bypassed by the host",
    switchedOff, bypassed))
close_session()
