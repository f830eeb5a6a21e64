-- Run by ardour-window.sh: a project with one track, a sine into Fendracor.
local folder = arg[1]
assert (create_session (folder, "window", 48000))
local track = Session:new_audio_track (2, 2, nil, 1, "Drums", ARDOUR.PresentationInfo.max_order,
                                       ARDOUR.TrackMode.Normal, true):front ()
assert (track:add_processor_by_index (ARDOUR.LuaAPI.new_luaproc (Session, "SinGen"), 0, nil, true) == 0)
local gate = ARDOUR.LuaAPI.new_plugin (Session, "Fendracor", ARDOUR.PluginType.VST3, "")
assert (not gate:isnil (), "Ardour cannot load Fendracor")
assert (track:add_processor_by_index (gate, 1, nil, true) == 0)
assert (Session:save_state ("", false, false, false, false, false) == 0)
