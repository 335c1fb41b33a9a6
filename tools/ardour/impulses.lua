ardour {
	["type"] = "dsp",
	name = "Check Impulses",
	category = "Utility",
	license = "MIT",
	author = "Quorel 2",
	description = [[Replaces its input with a unit impulse every half second at 48 kHz.]]
}

function dsp_ioconfig () return { { audio_in = 2, audio_out = 2 } } end

local period = 24000
local played = 0

function dsp_run (ins, outs, n_samples)
	for c = 1, 2 do
		local out = outs[c]:array()
		for i = 1, n_samples do
			out[i] = ((played + i - 1) % period == 0) and 1.0 or 0.0
		end
	end
	played = played + n_samples
end
