# The quick start's kit for the local server, as an argument list: sourced by
# tools/localserver/quick-start.sh and scripts/soak, so both serve the play files the same items,
# money, pets and timings. Each value can be set from the environment of the same name.
# A picked drop lies again two seconds later, so that a later run finds the town's drop. The kit
# tops up the star and training items on every entry too, as later runs spend them again; of the
# two attack runes, each run's equip puts one on and takes the other off. A bite comes within
# three seconds of a cast and waits twenty for the pull; a watered berry plant grows a stage in
# two seconds. The lottery eggs open at any level, and lottery egg points cover one pet-egg draw
# once the day's free one is used. The daily quests are open for the daily play steps. The gold
# zone's entry item is topped up on every entry, as each run spends it. The seven-day activity opens
# on the day of the run, so its window shows on a data folder of any age. Each entry tops the luck
# wheel's draws up to one, for the wheel's draw on every run. The hunting zone opens until midnight
# for a two-minute stay, given again on every entry, as each run spends one; a second ticket stays
# for the one-key meet inside, and the three catch balls cover a one-key catch of five pets of any
# rank the zone holds. A legendary pet comes at the top of every hour and stays the whole hour, so
# a run finds one in the zone at any time of day (the next species each hour). From a role's second entry on, each entry puts a spare pet into storage for
# the nature draw and a Tidecrest for the pay rank's pet exchange. A spare speed rune comes back on each entry once the last one is converted,
# for each run's rune exchange and convert. The rune star dust is topped up too, so each run can reinforce a rune, and
# so are the lottery store's points, for a good bought there on every run. The bag keeps a
# keepsake note, whose offer the bag opens, and a shell fossil for the fossil collector. The server opens a feature only where the role's
# function is open, so the functions the play files enter by name before the road reaches their
# level (friends, fashion, rankings, duel invitations, the leagues, the guild, the events and
# welfare, the first top-up, the challenges and the rune egg) are open too.
quick_start_kit=(
  --demo-items "${DEMO_ITEMS-600001:1,600002:1,70101:1,1001:1,80101:1,60011:1,120101:1,120102:1,500001:3,11101:1,3001:1,100000:2,100001:10,100002:5,100003:5,4001:5,42101:1,42102:1,424001:3,420001:3,423101:6,423111:6,423121:6,110801:1,7001:1,300000:2,100124:40,301000:2,3002:1,3003:1,110110:1}"
  --starter-items "${STARTER_ITEMS-420001:3,423101:6,423111:6,423121:6}"
  --starter-runes "${STARTER_RUNES-40001:2,40002:1}"
  --demo-currency "${DEMO_CURRENCY-1:1000,2:500,5:100,12:500}"
  --demo-pets "${DEMO_PETS-4:5}"
  --wanderers "${WANDERERS-3}"
  --heal-interval "${HEAL_INTERVAL-15}"
  --drop-respawn-seconds "${DROP_RESPAWN_SECONDS-2}"
  --berry-stage-seconds "${BERRY_STAGE_SECONDS-2}"
  --fish-bite-seconds "${FISH_BITE_SECONDS-3}"
  --fish-hook-seconds "${FISH_HOOK_SECONDS-20}"
  --egg-seconds "${EGG_SECONDS-1}"
  --hatch-speed "${HATCH_SPEED-100000}"
  --demo-hatch-pair "${DEMO_HATCH_PAIR-400,401}"
  --open-functions "${OPEN_FUNCTIONS-44,21,43,47,15,19,30,17,18,20,22,24,33,48,68}"
  --demo-spare-pet "${DEMO_SPARE_PET-101:2,9:3}"
  --demo-spare-rune "${DEMO_SPARE_RUNE-40006}"
  --open-serv-day "${OPEN_SERV_DAY-$(date -u +%F)}"
  --demo-wheel-draws "${DEMO_WHEEL_DRAWS-1}"
  --hunting-window "${HUNTING_WINDOW-00:00-24:00}"
  --hunting-seconds "${HUNTING_SECONDS-120}"
  --hunting-legendary "${HUNTING_LEGENDARY-3600:3600}"
  --demo-hunting-refill
)
