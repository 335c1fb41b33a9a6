-- In a new session: one track with the plug-in, a factory preset chosen from the host's preset list, a
-- control moved or not, the session saved and opened again. Prints how many of the plug-in's values the
-- reopened session holds as they were before it was saved.

local folder = os.getenv("ROUND_TRIP_FOLDER")
local presetName = os.getenv("ROUND_TRIP_PRESET")
local moved = tonumber(os.getenv("ROUND_TRIP_MOVE_TO")) -- the pan, normalized; nil to leave it
local presetsFile = os.getenv("ROUND_TRIP_PRESETS_FILE")

local pluginID = "0B20BA920CE0B1457876724332387340"
local numValues = 25
local panPort = 3 -- the host's port 0 is its bypass; then the plug-in's values in index order
local tolerance = 1e-4

-- The preset's normalized values, from the plug-in's own table.
local function presetValues(name)
    local file = assert(io.open(presetsFile))
    local text = file:read("a")
    file:close()
    local list = assert(text:match('{"' .. name .. '",%s*{([^}]*)}'), "no preset " .. name)
    local values = {}
    for number in list:gmatch("[%d%.e%-]+") do values[#values + 1] = tonumber(number) end
    assert(#values == numValues, "the preset has " .. #values .. " values")
    return values
end

local expected = presetValues(presetName)
if moved then expected[panPort] = moved end

AudioEngine:set_backend("None (Dummy)", "", "")
AudioEngine:start(false)
local session = create_session(folder, "round-trip", 48000)
local track = session:new_audio_track(2, 2, nil, 1, "Track", ARDOUR.PresentationInfo.max_order,
    ARDOUR.TrackMode.Normal, true):front()
local plugin = ARDOUR.LuaAPI.new_plugin(session, pluginID, ARDOUR.PluginType.VST3, "")
assert(not plugin:isnil(), "the host does not find the plug-in")
track:add_processor_by_index(plugin, 0, nil, true)

assert(plugin:to_insert():plugin(0):load_preset(plugin:to_insert():plugin(0):preset_by_label(presetName)))
ARDOUR.LuaAPI.usleep(200000)
if moved then
    ARDOUR.LuaAPI.set_processor_param(plugin, panPort, moved)
    ARDOUR.LuaAPI.usleep(200000)
end
session:save_state("", false, false, false, false, false)
close_session()

session = load_session(folder, "round-trip")
ARDOUR.LuaAPI.usleep(200000)
plugin = session:route_by_name("Track"):nth_plugin(0)
local right = 0
for port = 1, numValues do
    if math.abs(ARDOUR.LuaAPI.get_processor_param(plugin, port) - expected[port]) < tolerance then
        right = right + 1
    end
end
print(string.format("values that came back: %d of %d", right, numValues))
close_session()
