quorel_embed(${room} corvex::art::boot8 assets/console/boot8.xp)
quorel_embed(${room} corvex::art::menu8 assets/console/menu8.xp)
