ardour {
	["type"] = "dsp",
	name = "Check Impulse Finder",
	category = "Utility",
	license = "MIT",
	author = "Quorel 2",
	description = [[Passes its input on, and reports how late in each half second its left channel last rose above 0.3.]]
}

function dsp_ioconfig () return { { audio_in = 2, audio_out = 2 } } end

function dsp_params ()
	return { { ["type"] = "output", name = "Offset", min = -1, max = 24000 } }
end

local period = 24000
local heard = 0

function dsp_run (ins, outs, n_samples)
	local ctrl = CtrlPorts:array()
	local left = ins[1]:array()
	for i = 1, n_samples do
		if math.abs(left[i]) > 0.3 then ctrl[1] = (heard + i - 1) % period end
	end
	for c = 1, 2 do
		if ins[c] ~= outs[c] then ARDOUR.DSP.copy_vector(outs[c], ins[c], n_samples) end
	end
	heard = heard + n_samples
end
