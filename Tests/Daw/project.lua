-- Run by ardour.sh. "save" builds a project around Fendracor and saves it; "reopen" must find it the same.
local step, folder = arg[1], arg[2]

-- By the names that a host shows, and normalised as VST3 has them. Reverse is on, so a quiet signal passes.
local settings = { Thresh = 0.9, Range = 0.2, Release = 0.5, Detect = 0.5, Reverse = 1.0 }

local function controlOf (insert, name)
    local plugin = insert:plugin (0)

    for i = 0, plugin:parameter_count () - 1 do
        if plugin:parameter_label (i) == name then
            return i
        end
    end

    error ("there is no parameter " .. name)
end

-- Waits, with the transport rolling, until the track's meter satisfies the test.
local function expectLevel (track, description, test)
    local level

    for _ = 1, 600 do
        ARDOUR.LuaAPI.usleep (50000)
        level = track:peak_meter ():meter_level (0, ARDOUR.MeterType.MeterPeak)

        if Session:transport_rolling () and test (level) then
            return print (string.format ("%s: %.1f dB", description, level))
        end
    end

    error (string.format ("%s: the level stayed at %.1f dB", description, level))
end

local function passes (level) return level > -24 and level < -12 end

local function addPlugin (track, name, format, position)
    local processor = ARDOUR.LuaAPI.new_plugin (Session, name, format, "")
    assert (not processor:isnil (), "Ardour cannot load " .. name)
    assert (track:add_processor_by_index (processor, position, nil, true) == 0)
    return processor
end

local function save ()
    assert (create_session (folder, "project", 48000))
    local track = Session:new_audio_track (2, 2, nil, 1, "Drums", ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()

    -- A sine at -18 dB: below the threshold that is set here.
    assert (track:add_processor_by_index (ARDOUR.LuaAPI.new_luaproc (Session, "SinGen"), 0, nil, true) == 0)
    local gate = addPlugin (track, "Fendracor", ARDOUR.PluginType.VST3, 1)

    local function set (name, value)
        assert (ARDOUR.LuaAPI.set_processor_param (gate, controlOf (gate:to_insert (), name), value))
    end

    Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
    expectLevel (track, "a new instance passes the signal", passes)

    set ("Thresh", settings.Thresh)
    set ("Range", settings.Range)
    expectLevel (track, "the gate closes", function (level) return level < -50 end)

    for name, value in pairs (settings) do
        set (name, value)
    end

    expectLevel (track, "reverse opens it", passes)
    Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
    assert (Session:save_state ("", false, false, false, false, false) == 0)
end

local function reopen ()
    assert (load_session (folder, "project"))
    local track = Session:route_by_name ("Drums")
    local gate = track:nth_plugin (1)

    Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
    expectLevel (track, "the reopened project is in reverse", passes)

    for name, saved in pairs (settings) do
        local value = ARDOUR.LuaAPI.get_processor_param (gate, controlOf (gate:to_insert (), name))
        assert (math.abs (value - saved) < 1e-3, string.format ("%s was saved as %g and is %g", name, saved, value))
    end
end

assert (AudioEngine:set_backend ("None (Dummy)", "", ""))
local steps = { save = save, reopen = reopen }

steps[step] ()
close_session ()
print (step .. ": passed")
