"""Every text of the string table: key -> (Korean, English, Japanese).

Commas are written normally here; build_tables.py stores them as backticks, which the loader
turns back into commas. A line break is the two characters backslash and n.
{0}, {1}, ... are filled by the code that shows the text (see string_keys_used.txt).
"""

from collections import OrderedDict

S = OrderedDict()


def add(key, ko, en, ja):
    assert key not in S, key
    S[key] = (ko, en, ja)


# --- Loading, quitting, notifications, cautions -----------------------------------------------
add("desc_loading", "불러오는 중...", "Loading...", "読み込み中…")
add("touch_to_start", "화면을 터치하세요", "Tap to start", "タップしてスタート")
add("QuitGame", "게임 종료", "Quit Game", "ゲーム終了")
add("QuitGameDesc", "게임을 종료하시겠습니까?", "Do you want to quit the game?", "ゲームを終了しますか？")
add("Confirm", "확인", "Confirm", "確認")
add("Close", "닫기", "Close", "閉じる")
add("cant_play_ad", "광고를 불러올 수 없습니다.", "The ad could not be loaded.", "広告を読み込めませんでした。")
add("cant_use_skill_desc_1", "스킬을 사용할 대상이 없습니다.", "There is no target for this skill.",
    "スキルの対象がいません。")
add("notify_title_quest", "퀘스트 완료!", "Quest complete!", "クエスト完了！")
add("notify_desc_quest", "파견한 영웅들이 돌아왔습니다. 보상을 받으세요!",
    "Your heroes are back from their quest. Claim your reward!",
    "派遣した英雄たちが戻りました。報酬を受け取りましょう！")
add("notify_title_offline", "골드가 가득 찼습니다", "Your coffers are full", "ゴールドが満タンです")
add("notify_desc_offline", "성에 골드가 가득 쌓였습니다. 돌아와서 받아 가세요!",
    "Gold has piled up at your castle. Come back and collect it!",
    "城にゴールドが貯まりました。戻って受け取りましょう！")
add("notice_dungeon_closed", "던전은 최고 스테이지가 200을 넘으면 열립니다.",
    "The dungeon opens once your best stage passes 200.",
    "ダンジョンは最高ステージが200を超えると開放されます。")
add("desc_locked_quest", "퀘스트는 환생 후에 열립니다.", "Quests unlock after your first ascension.",
    "クエストは転生後に開放されます。")
add("not_enough_soulstone", "영혼석이 부족합니다.", "Not enough soul stones.", "魂石が足りません。")
add("not_enough_enchantstone", "강화석이 부족합니다.", "Not enough enchant stones.", "強化石が足りません。")
add("not_enough_dungeon_ticket", "던전 입장권이 부족합니다.", "Not enough dungeon tickets.",
    "ダンジョンチケットが足りません。")

# --- Main screen ------------------------------------------------------------------------------
add("Stage", "스테이지", "Stage", "ステージ")
add("LevelUp", "레벨 업", "Level Up", "レベルアップ")
add("Hero", "영웅", "Heroes", "英雄")
add("Relic", "유물", "Relics", "遺物")
add("Castle", "성", "Castle", "城")
add("Ascension", "환생", "Ascension", "転生")
add("Quest", "퀘스트", "Quests", "クエスト")
add("Dungeon", "던전", "Dungeon", "ダンジョン")
add("Shop", "상점", "Shop", "ショップ")
add("Equipment", "장비", "Equipment", "装備")
add("Menu", "메뉴", "Menu", "メニュー")
add("Setting", "설정", "Settings", "設定")
add("Rank", "랭킹", "Ranking", "ランキング")
add("Attendance", "출석", "Attendance", "出席")

# --- Rewards and amounts ----------------------------------------------------------------------
add("Reward", "보상", "Reward", "報酬")
add("Gold", "골드", "Gold", "ゴールド")
add("SoulStone", "영혼석", "Soul Stones", "魂石")
add("GameSpeed2x", "게임 속도 2배", "Game Speed x2", "ゲーム速度2倍")
add("GameSpeedInc", "게임 속도 증가", "Game Speed Up", "ゲーム速度アップ")
add("GainGold", "골드 획득 증가", "Gold Gain Up", "ゴールド獲得アップ")
add("UseAutoSkill", "스킬 자동 사용", "Auto Skill", "スキル自動使用")
add("Minute", "분", " min", "分")
add("Hour", "시간", " h", "時間")
add("Claim", "받기", "Claim", "受け取る")
add("get_ad_reward_x5", "5배 받기", "Get x5", "5倍で受け取る")
add("get_ad_reward_x2", "2배 받기", "Get x2", "2倍で受け取る")
add("popup_receive_reward_close", "화면을 터치하면 닫힙니다", "Tap to close", "タップして閉じる")
add("Get", "받기", "Collect", "受け取る")
add("Get_2x", "2배 받기", "Collect x2", "2倍受け取る")
add("title_popup_offline_reward", "오프라인 보상", "Offline Reward", "オフライン報酬")
add("desc_popup_offline_reward", "골드는 최대 {0}시간 {1}분까지 쌓입니다.",
    "Gold piles up for at most {0} h {1} min.", "ゴールドは最大{0}時間{1}分まで貯まります。")
add("time_popup_offline_reward", "자리를 비운 시간: {0}시간 {1}분", "Time away: {0} h {1} min",
    "不在時間：{0}時間{1}分")
add("offline_reward", "{0} 골드 + 보너스 {1} 골드", "{0} gold + {1} bonus gold",
    "{0}ゴールド＋ボーナス{1}ゴールド")
add("offline_reward_no_add", "{0} 골드", "{0} gold", "{0}ゴールド")
add("title_popup_attendance", "출석 보상", "Attendance Rewards", "出席報酬")
add("desc_popup_attendance", "22시간마다 한 번 받을 수 있습니다. 15일을 모두 채우면 보상이 커집니다.",
    "Claim once every 22 hours. Every full round of 15 days makes the rewards bigger.",
    "22時間ごとに1回受け取れます。15日分そろえるたびに報酬が増えます。")

# --- Ascension --------------------------------------------------------------------------------
add("popup_ascension_desc",
    "처음 스테이지부터 다시 시작하고 마석을 얻습니다. 슬롯과 골드는 초기화되지만 영웅, 유물, 장비는 그대로 남습니다.",
    "Start over from the first stage and earn magicite. Slots and gold reset; heroes, relics and equipment stay.",
    "最初のステージからやり直して魔石を獲得します。スロットとゴールドはリセットされますが、英雄・遺物・装備はそのまま残ります。")
add("popup_ascension_reward_title", "환생 보상", "Ascension Reward", "転生報酬")
add("popup_ascension_start_stage_desc", "시작 스테이지: {0}", "Start stage: {0}", "開始ステージ：{0}")
add("popup_ascension_cant_ascension_desc", "스테이지 {0}부터 환생할 수 있습니다.",
    "Ascension is possible from stage {0}.", "ステージ{0}から転生できます。")
add("btn_ad_ascension", "보너스 환생", "Bonus Ascension", "ボーナス転生")
add("btn_ad_ascension_reward", "마석 2배", "Magicite x2", "魔石2倍")

# --- Tutorial ---------------------------------------------------------------------------------
add("desc_tutorial_step_1",
    "어서 오세요, 사령관님! 적들이 성으로 몰려옵니다.\\n영웅들은 스스로 싸웁니다. 여기를 터치하세요.",
    "Welcome, Commander! Enemies are marching on the castle.\\nYour heroes fight on their own. Tap here.",
    "ようこそ、司令官！敵が城に迫っています。\\n英雄たちは自動で戦います。ここをタップしてください。")
add("desc_tutorial_step_2",
    "영웅은 시간이 지나면 스킬을 충전합니다.\\n서리 마법사의 스킬을 바로 충전해 볼까요? 터치하세요.",
    "Heroes charge their skills over time.\\nLet's charge the Frost Mage's skill right now. Tap!",
    "英雄は時間とともにスキルをチャージします。\\n氷霜の魔法使いのスキルを今すぐチャージしましょう。タップ！")
add("desc_tutorial_step_3",
    "스킬이 준비되었습니다! 영웅의 초상화를 터치하면 스킬을 씁니다.\\n지금 눈보라를 날려 보세요!",
    "The skill is ready! Tapping a hero's portrait uses it.\\nUnleash the Blizzard now!",
    "スキルの準備ができました！英雄の肖像をタップすると使えます。\\nブリザードを放ちましょう！")
add("desc_tutorial_step_4",
    "적을 쓰러뜨리면 골드를 얻습니다.\\n골드로 가운데 슬롯의 레벨을 올려 보세요.",
    "Defeated enemies drop gold.\\nSpend it to level up the middle slot.",
    "敵を倒すとゴールドを獲得します。\\nゴールドで真ん中のスロットをレベルアップしましょう。")
add("desc_tutorial_step_5",
    "슬롯 레벨 5 달성!\\n슬롯 강화를 골라 기본 공격을 강하게 만드세요.",
    "Slot level 5 reached!\\nPick a slot power-up to strengthen its basic attack.",
    "スロットレベル5達成！\\nスロット強化を選んで通常攻撃を強くしましょう。")
add("desc_tutorial_step_6",
    "스테이지 30에 도착했습니다!\\n환생하면 마석을 얻어 더 강해질 수 있습니다.",
    "You reached stage 30!\\nAscend to earn magicite and grow stronger.",
    "ステージ30に到達しました！\\n転生して魔石を獲得し、さらに強くなりましょう。")

# --- Slot power-ups ---------------------------------------------------------------------------
add("title_popup_slot_power_up", "슬롯 강화", "Slot Power-Up", "スロット強化")
add("desc_popup_slot_power_up", "이 슬롯의 기본 공격에 더할 강화를 하나 고르세요.",
    "Choose one power-up for this slot's basic attack.",
    "このスロットの通常攻撃に付ける強化を1つ選んでください。")
add("help_slot_power_up",
    "슬롯 레벨 5, 25, 50, 100, 250, 500, 750, 1000에서 강화를 얻습니다.\\n새로고침은 영혼석 5개로 다른 강화를 보여 줍니다.",
    "Slots earn a power-up at levels 5, 25, 50, 100, 250, 500, 750 and 1000.\\nRefresh shows other power-ups for 5 soul stones.",
    "スロットはレベル5・25・50・100・250・500・750・1000で強化を獲得します。\\n更新すると魂石5個で別の強化が表示されます。")
add("Refresh", "새로고침", "Refresh", "更新")
add("Upgrade", "강화", "Upgrade", "強化")
POWER_UPS = {
    "Front": (("전방 사격 Lv.{0}", "Front Shot Lv.{0}", "前方射撃 Lv.{0}"),
              ("나란히 날아가는 투사체가 하나 늘어납니다.", "Fires one more projectile side by side.",
               "並んで飛ぶ弾が1つ増えます。")),
    "Diagonal": (("대각 사격 Lv.{0}", "Diagonal Shot Lv.{0}", "斜め射撃 Lv.{0}"),
                 ("양옆으로 비스듬히 날아가는 투사체 한 쌍을 더합니다.", "Adds a pair of shots angled to both sides.",
                  "左右斜めに飛ぶ弾を1組追加します。")),
    "Piercing": (("관통 Lv.{0}", "Piercing Lv.{0}", "貫通 Lv.{0}"),
                 ("투사체가 적을 2명 더 꿰뚫습니다.", "Projectiles pass through 2 more enemies.",
                  "弾が敵をさらに2体貫通します。")),
    "Multi": (("연속 사격 Lv.{0}", "Multi Shot Lv.{0}", "連続射撃 Lv.{0}"),
              ("공격할 때마다 한 번 더 발사합니다.", "Fires an extra volley with every attack.",
               "攻撃のたびにもう一度発射します。")),
    "Boom": (("폭발탄 Lv.{0}", "Explosive Shot Lv.{0}", "爆発弾 Lv.{0}"),
             ("투사체가 적에게 소진될 때 폭발해 주변 적에게 피해를 줍니다.",
              "Spent projectiles explode and hurt nearby enemies.",
              "弾が敵で消える時に爆発し、周りの敵にダメージを与えます。")),
    "Bounce": (("도탄 Lv.{0}", "Ricochet Lv.{0}", "跳弾 Lv.{0}"),
               ("투사체가 벽에 2번 더 튕깁니다.", "Projectiles bounce off the walls 2 more times.",
                "弾が壁でさらに2回跳ね返ります。")),
    "AtkUp": (("강타 Lv.{0}", "Power Shot Lv.{0}", "強撃 Lv.{0}"),
              ("투사체의 피해가 20% 증가합니다.", "Projectile damage +20%.", "弾のダメージが20%上がります。")),
    "Size": (("거대탄 Lv.{0}", "Giant Shot Lv.{0}", "巨大弾 Lv.{0}"),
             ("투사체가 2.5배 커집니다.", "Projectiles grow 2.5 times larger.", "弾が2.5倍大きくなります。")),
    "Push": (("넉백 Lv.{0}", "Knockback Lv.{0}", "ノックバック Lv.{0}"),
             ("명중 시 확률적으로 적을 밀쳐 냅니다. 레벨이 오를수록 더 멀리 밀어냅니다.",
              "Hits may knock enemies back; higher levels push harder.",
              "命中時に確率で敵を押し返します。レベルが上がるほど強く押し返します。")),
}
for t, (name, desc) in POWER_UPS.items():
    add("name_slot_power_up_" + t, *name)
    add("desc_slot_power_up_" + t, *desc)

# --- Settings ---------------------------------------------------------------------------------
add("BGM", "배경음", "Music", "BGM")
add("SFX", "효과음", "Sound Effects", "効果音")
add("DmgText", "피해량 표시", "Damage Numbers", "ダメージ表示")
add("desc_velmorin", "캐릭터 스프라이트 제작", "Character sprites by", "キャラクタースプライト制作")

# --- Hero screens -----------------------------------------------------------------------------
add("title_dialog_hero", "영웅", "Heroes", "英雄")
add("Atk", "공격력", "Attack", "攻撃力")
add("Spd", "공격 속도", "Speed", "攻撃速度")
add("Attr", "속성", "Element", "属性")
add("Skill", "스킬", "Skill", "スキル")
add("CollectionEffect", "보유 효과", "Collection Effect", "所持効果")
add("Summon", "소환", "Summon", "召喚")
add("Enchant", "인챈트", "Enchant", "エンチャント")
add("Deploy", "배치", "Deploy", "配置")
add("Purchase", "구매", "Buy", "購入")

# Effect value lines: {0} the value now, {1} the value at the next level. Hero variants:
# {0} value, {1} next value, {2} grade, {3} next grade; at the top grade {0} value, {1} grade.
add("se_inc_desc", "{0} → {1}", "{0} → {1}", "{0} → {1}")
add("se_inc_desc_max", "{0} (MAX)", "{0} (MAX)", "{0} (MAX)")
add("se_inc_desc_p", "{0}% → {1}%", "{0}% → {1}%", "{0}% → {1}%")
add("se_inc_desc_p_max", "{0}% (MAX)", "{0}% (MAX)", "{0}% (MAX)")
add("se_inc_desc_t", "{0}분 → {1}분", "{0} min → {1} min", "{0}分 → {1}分")
add("se_inc_desc_t_max", "{0}분 (MAX)", "{0} min (MAX)", "{0}分 (MAX)")
add("se_inc_desc_hero", "{2}성 {0} → {3}성 {1}", "Grade {2}: {0} → Grade {3}: {1}", "★{2} {0} → ★{3} {1}")
add("se_inc_desc_max_hero", "{1}성 {0} (MAX)", "Grade {1}: {0} (MAX)", "★{1} {0} (MAX)")
add("se_inc_desc_p_hero", "{2}성 {0}% → {3}성 {1}%", "Grade {2}: {0}% → Grade {3}: {1}%",
    "★{2} {0}% → ★{3} {1}%")
add("se_inc_desc_p_max_hero", "{1}성 {0}% (MAX)", "Grade {1}: {0}% (MAX)", "★{1} {0}% (MAX)")
add("se_inc_desc_t_hero", "{2}성 {0}분 → {3}성 {1}분", "Grade {2}: {0} min → Grade {3}: {1} min",
    "★{2} {0}分 → ★{3} {1}分")
add("se_inc_desc_t_max_hero", "{1}성 {0}분 (MAX)", "Grade {1}: {0} min (MAX)", "★{1} {0}分 (MAX)")

# --- Equipment --------------------------------------------------------------------------------
add("EquipEffect", "장착 효과", "Equip Effect", "装備効果")
add("Equip", "장착", "Equip", "装備する")
add("Fusion", "합성", "Fuse", "合成")
add("FusionDesc", "같은 장비 5개를 합성하면 한 단계 위 장비 1개가 됩니다.",
    "Fuse 5 copies into 1 item of the next tier.", "同じ装備5個を合成すると1つ上の装備1個になります。")
add("EquipmentLv", "단계", " Tier", "段階")
for g, (ko, en, ja) in enumerate([("일반", "Common", "コモン"), ("고급", "Uncommon", "アンコモン"),
                                  ("희귀", "Rare", "レア"), ("영웅", "Epic", "エピック"),
                                  ("전설", "Legendary", "レジェンド")], start=1):
    add("equipment_grade_%d" % g, ko, en, ja)
add("Summon_Weapon", "무기 소환", "Weapon Summon", "武器召喚")
add("Summon_Acc", "장신구 소환", "Accessory Summon", "アクセサリー召喚")
add("Gacha15", "15회 소환", "Summon x15", "15回召喚")
add("Gacha35", "35회 소환", "Summon x35", "35回召喚")

# --- Quests -----------------------------------------------------------------------------------
add("popup_quest_title", "퀘스트", "Quest Board", "クエスト")
add("popup_quest_desc", "영웅을 파견해 보상을 받으세요. 파견 중에도 영웅은 계속 싸웁니다.",
    "Send heroes on quests for rewards. Dispatched heroes keep fighting.",
    "英雄を派遣して報酬を獲得しましょう。派遣中も英雄は戦い続けます。")
add("QuestTime", "소요 시간", "Duration", "所要時間")
add("Achieve", "완료", "Complete", "達成")
add("Dispatch", "파견", "Dispatch", "派遣")

# --- Dungeon ----------------------------------------------------------------------------------
add("Basement", "지하", "Basement", "地下")
add("Floor", "층", "F", "階")
add("desc_popup_dungeon", "입장권 1장으로 30초 동안 보스와 싸웁니다. 빨리 쓰러뜨릴수록 보상이 커집니다.",
    "Spend a ticket to fight a boss for 30 seconds. The faster you win, the bigger the reward.",
    "チケット1枚で30秒間ボスと戦います。早く倒すほど報酬が増えます。")
add("desc_dungeon_info", "보유한 모든 영웅이 레벨 1 공격력과 인챈트, 장착한 무기로 싸웁니다.",
    "All your heroes fight with their level-1 attack, their enchants and the equipped weapon.",
    "所持している全英雄が、レベル1の攻撃力・エンチャント・装備中の武器で戦います。")
add("Victory", "승리!", "Victory!", "勝利！")
add("VictoryTime", "클리어 시간", "Clear time", "クリアタイム")
add("RewardIncRate", "보상 보너스", "Reward bonus", "報酬ボーナス")
add("Return", "돌아가기", "Return", "戻る")
add("desc_dungeon_auto_exit", "{0}초 후 자동으로 돌아갑니다.", "Returning in {0} s...", "{0}秒後に自動で戻ります。")
add("Enter", "입장", "Enter", "入場")
add("gacha_draw_15", "500 영혼석", "500 Soul Stones", "魂石500個")
add("gacha_draw_35", "1000 영혼석", "1000 Soul Stones", "魂石1000個")

# --- Heroes -----------------------------------------------------------------------------------
HERO_TEXT = {
    "10001": (("불씨 궁수", "Ember Archer", "残火の弓使い"),
              ("붉은 속성 영웅의 공격력이 증가합니다.", "Raises the attack of Red heroes.",
               "赤属性の英雄の攻撃力が上がる。")),
    "10002": (("잎새 레인저", "Leaf Ranger", "木の葉のレンジャー"),
              ("초록 속성 영웅의 공격력이 증가합니다.", "Raises the attack of Green heroes.",
               "緑属性の英雄の攻撃力が上がる。")),
    "10003": (("서리 마법사", "Frost Mage", "氷霜の魔法使い"),
              ("푸른 속성 영웅의 공격력이 증가합니다.", "Raises the attack of Blue heroes.",
               "青属性の英雄の攻撃力が上がる。")),
    "10004": (("민병대장", "Militia Captain", "民兵隊長"),
              ("모든 영웅의 공격 속도가 증가합니다.", "All heroes attack faster.", "全英雄の攻撃速度が上がる。")),
    "10005": (("바위 수도승", "Stone Monk", "岩の修行僧"),
              ("2성 이상 영웅을 3명 이상 배치하면 일반 적이 느려집니다.",
               "With 3 or more heroes of grade 2 or higher deployed, normal enemies move slower.",
               "★2以上の英雄を3人以上配置すると、通常の敵の移動速度が下がる。")),
    "10006": (("화염 총사", "Blaze Gunner", "烈火の銃士"),
              ("1번과 5번 슬롯 영웅의 치명타 확률이 증가합니다.",
               "Raises the critical chance of the heroes in slots 1 and 5.",
               "スロット1と5の英雄のクリティカル率が上がる。")),
    "10007": (("바람 무희", "Wind Dancer", "風の舞姫"),
              ("배치한 영웅의 등급 합이 10 이상이면 모든 영웅의 공격 속도가 증가합니다.",
               "If the deployed heroes' grades add up to 10 or more, all heroes attack faster.",
               "配置した英雄の等級の合計が10以上なら、全英雄の攻撃速度が上がる。")),
    "10008": (("폭풍 현자", "Storm Sage", "嵐の賢者"),
              ("붉은, 초록, 푸른 영웅을 모두 배치하면 모든 영웅의 치명타 피해가 증가합니다.",
               "With a Red, a Green and a Blue hero deployed, all heroes deal more critical damage.",
               "赤・緑・青の英雄をすべて配置すると、全英雄のクリティカルダメージが上がる。")),
    "10009": (("야수 조련사", "Beast Tamer", "獣使い"),
              ("모든 소환수의 공격력이 증가합니다.", "Raises the attack of all summoned minions.",
               "すべての召喚獣の攻撃力が上がる。")),
    "10010": (("불사조 사제", "Phoenix Priestess", "不死鳥の巫女"),
              ("붉은 영웅을 2명 이상 배치하면 초록 속성 일반 적이 느려집니다.",
               "With 2 or more Red heroes deployed, Green normal enemies move slower.",
               "赤の英雄を2人以上配置すると、緑属性の通常の敵の移動速度が下がる。")),
    "10011": (("숲의 드루이드", "Forest Druid", "森のドルイド"),
              ("초록 속성 소환수의 공격력이 증가합니다.", "Raises the attack of Green minions.",
               "緑属性の召喚獣の攻撃力が上がる。")),
    "10012": (("얼음 여왕", "Ice Queen", "氷の女王"),
              ("3성 이상 영웅이 5명 이상이면 3성 이상 영웅의 연속 치명타 피해가 증가합니다.",
               "With 5 or more heroes of grade 3 or higher, those heroes deal more second-critical damage.",
               "★3以上の英雄が5人以上いると、★3以上の英雄の連続クリティカルダメージが上がる。")),
    "10013": (("태엽 기술자", "Clockwork Engineer", "ぜんまい技師"),
              ("슬롯 레벨 업 비용이 감소합니다.", "Slot level-ups cost less gold.",
               "スロットのレベルアップ費用が下がる。")),
    "10014": (("용기사", "Dragon Knight", "竜騎士"),
              ("3번 슬롯에 붉은 영웅이 있으면 그 영웅의 공격력이 크게 증가합니다.",
               "A Red hero in slot 3 gains a large attack bonus.",
               "スロット3に赤の英雄がいると、その英雄の攻撃力が大きく上がる。")),
    "10015": (("뇌신", "Thunder Lord", "雷帝"),
              ("푸른 영웅이 3명 이상이면 붉은 속성 보스의 체력이 감소합니다.",
               "With 3 or more Blue heroes, Red bosses have less health.",
               "青の英雄が3人以上いると、赤属性のボスの体力が下がる。")),
}
for hid, (name, ce) in HERO_TEXT.items():
    add("name_hero_" + hid, *name)
    add("desc_ce_" + hid, *ce)

COOL = (" 재사용 대기 {0}초.", " Cool time {0} s.", " クールタイム{0}秒。")
SKILL_TEXT = {
    "sk_fire_volley": ("화염 일제 사격: 가장 가까운 적 3명에게 불화살을 쏩니다.",
                       "Fire Volley: shoots flaming arrows at the 3 nearest enemies.",
                       "ファイアボレー：最も近い敵3体に炎の矢を放つ。"),
    "sk_thorn_fan": ("가시 부채: 가시 다섯 개를 부채꼴로 날립니다. 가시는 벽에 한 번 튕깁니다.",
                     "Thorn Fan: throws five thorns in a fan; they bounce off a wall once.",
                     "ソーンファン：5本の棘を扇状に放つ。棘は壁で1回跳ね返る。"),
    "sk_blizzard": ("눈보라: 화면의 모든 적에게 피해를 주고 3초 동안 느리게 합니다.",
                    "Blizzard: hits every enemy on screen and slows them for 3 s.",
                    "ブリザード：画面上のすべての敵にダメージを与え、3秒間遅くする。"),
    "sk_rally": ("집결: 양옆 영웅과 자신의 공격력을 높입니다. 승급하면 공격 속도도 오르고 모두에게 퍼집니다.",
                 "Rally: raises the attack of the heroes beside him and his own; higher grades add speed and reach everyone.",
                 "集結：両隣の英雄と自分の攻撃力を上げる。昇格すると攻撃速度も上がり、全員に広がる。"),
    "sk_earthquake": ("대지 진동: 모든 적에게 피해를 주고 밀쳐 내며 확률적으로 기절시킵니다.",
                      "Earthquake: hits every enemy on screen, pushes them back and may stun them.",
                      "大地の震動：すべての敵にダメージを与えて押し返し、確率で気絶させる。"),
    "sk_fire_bomb": ("화염 폭탄: 가장 가까운 적에게 폭탄을 던져 주변을 폭발시키고 기절시킬 수 있습니다.",
                     "Fire Bomb: lobs a bomb at the nearest enemy that blasts everything around it and may stun.",
                     "ファイアボム：最も近い敵に爆弾を投げ、周囲を爆発させて気絶させることがある。"),
    "sk_cyclone": ("회오리: 가까운 적 2명 주변에 회오리를 일으켜 피해를 주고 밀쳐 냅니다. 자신도 빨라집니다.",
                   "Cyclone: whirls around the 2 nearest enemies, hurting and pushing everything near them; she also gets faster.",
                   "サイクロン：近くの敵2体の周りに竜巻を起こしてダメージを与え押し返す。自分も速くなる。"),
    "sk_chain_lightning": ("연쇄 번개: 적을 꿰뚫고 벽에 튕기는 번개 두 줄기를 쏩니다. 치명타 확률이 오르지만 잠시 느려집니다.",
                           "Chain Lightning: two bolts that pierce enemies and bounce off walls; crit chance rises but he slows down for a while.",
                           "チェインライトニング：敵を貫き壁で跳ねる稲妻を2本放つ。クリティカル率が上がるが、しばらく遅くなる。"),
    "sk_call_pack": ("무리 소환: 늑대 무리를 불러 함께 싸웁니다. 승급하면 늑대가 늘어납니다.",
                     "Call of the Pack: summons wolves that fight alongside; higher grades bring more wolves.",
                     "群れの呼び声：狼の群れを呼んで一緒に戦う。昇格すると狼が増える。"),
    "sk_rebirth_flame": ("재생의 불꽃: 불사조를 소환하고 모든 영웅의 치명타 피해를 높입니다.",
                         "Rebirth Flame: summons a phoenix and raises the critical damage of all heroes.",
                         "再生の炎：不死鳥を召喚し、全英雄のクリティカルダメージを上げる。"),
    "sk_grove": ("숲의 수호자: 자신과 양옆 영웅 곁에 나무 정령을 소환하고 모든 적을 휘감아 느리게 합니다.",
                 "Grove Guardians: summons treants beside her and her neighbours and entangles every enemy.",
                 "森の守護者：自分と両隣の英雄のそばに木の精霊を召喚し、すべての敵を絡め取って遅くする。"),
    "sk_frozen_domain": ("빙결 영역: 가까운 적 3명 주변을 얼려 큰 피해를 주고 2초 동안 기절시킵니다.",
                         "Frozen Domain: freezes the area around the 3 nearest enemies for heavy damage and a 2 s stun.",
                         "氷結領域：近くの敵3体の周りを凍らせて大ダメージを与え、2秒間気絶させる。"),
    "sk_turret": ("포탑 설치: 성벽 앞에 포탑 두 대를 세웁니다. 승급하면 드론도 함께 띄웁니다.",
                  "Deploy Turrets: builds two turrets in front of the wall; higher grades launch a drone as well.",
                  "タレット設置：城壁の前にタレットを2基建てる。昇格するとドローンも飛ばす。"),
    "sk_dragon_breath": ("용의 숨결: 적을 향해 화염을 내뿜고 불길이 꺼진 자리를 태웁니다. 자신의 공격력도 오릅니다.",
                         "Dragon Breath: breathes fire at the enemy that scorches the ground where it dies out; his attack also rises.",
                         "ドラゴンブレス：敵に向けて炎を吐き、炎が消えた場所を焼く。自分の攻撃力も上がる。"),
    "sk_thunderstorm": ("뇌우: 모든 적에게 번개를 내리치고 가까운 적 5명에게 강력한 낙뢰를 떨어뜨립니다.",
                        "Thunderstorm: strikes every enemy with lightning, then drops heavy bolts on the 5 nearest.",
                        "サンダーストーム：すべての敵に雷を落とし、近くの敵5体に強力な落雷を浴びせる。"),
}
for sid, texts in SKILL_TEXT.items():
    add("desc_" + sid, *(t + c for t, c in zip(texts, COOL)))

# --- Relics and castles -----------------------------------------------------------------------
RELIC_TEXT = {
    "relic_10001": (("숫돌", "Whetstone", "砥石"),
                    ("모든 영웅의 공격력이 증가합니다.", "Raises the attack of all heroes.", "全英雄の攻撃力が上がる。")),
    "relic_10002": (("매의 눈", "Hawk Eye", "鷹の目"),
                    ("모든 영웅의 치명타 확률이 증가합니다.", "Raises the critical chance of all heroes.",
                     "全英雄のクリティカル率が上がる。")),
    "relic_10003": (("거인 사냥꾼", "Giant Slayer", "巨人殺し"),
                    ("모든 영웅의 치명타 피해가 증가합니다.", "Raises the critical damage of all heroes.",
                     "全英雄のクリティカルダメージが上がる。")),
    "relic_10004": (("쌍송곳니", "Twin Fang", "双牙"),
                    ("모든 영웅의 연속 치명타 확률이 증가합니다.", "Raises the second-critical chance of all heroes.",
                     "全英雄の連続クリティカル率が上がる。")),
    "relic_10005": (("처형인의 도끼", "Executioner's Axe", "処刑人の斧"),
                    ("모든 영웅의 연속 치명타 피해가 증가합니다.", "Raises the second-critical damage of all heroes.",
                     "全英雄の連続クリティカルダメージが上がる。")),
    "relic_10006": (("행운의 동전", "Lucky Coin", "幸運のコイン"),
                    ("적에게서 얻는 골드와 시간 보상 골드가 증가합니다.", "More gold from enemies and from timed rewards.",
                     "敵から得るゴールドと時間報酬のゴールドが増える。")),
    "relic_10007": (("현자의 책", "Sage's Tome", "賢者の書"),
                    ("환생으로 얻는 마석이 증가합니다.", "More magicite from ascension.", "転生で得る魔石が増える。")),
    "relic_10008": (("연대기", "Chronicle", "年代記"),
                    ("환생 후 더 높은 스테이지에서 시작하고 시작 골드도 받습니다.",
                     "Ascension restarts at a higher stage with some starting gold.",
                     "転生後、より高いステージから始まり、開始ゴールドも得られる。")),
    "relic_10009": (("회중시계", "Pocket Watch", "懐中時計"),
                    ("오프라인 보상이 쌓이는 최대 시간이 늘어납니다.", "Offline gold piles up for longer.",
                     "オフライン報酬が貯まる最大時間が延びる。")),
    "relic_10010": (("보물 지도", "Treasure Map", "宝の地図"),
                    ("오프라인 보상 골드가 증가합니다.", "More gold from the offline reward.", "オフライン報酬のゴールドが増える。")),
    "relic_10011": (("자동 망치", "Auto Hammer", "自動ハンマー"),
                    ("모든 슬롯을 자동으로 레벨 업할 수 있습니다.", "Unlocks automatic level-ups for all slots.",
                     "全スロットを自動でレベルアップできるようになる。")),
    "relic_10012": (("병참 장부", "Quartermaster's Ledger", "補給帳簿"),
                    ("퀘스트 보상이 증가합니다.", "Quest rewards increase.", "クエスト報酬が増える。")),
    "relic_10013": (("신속의 장화", "Swift Boots", "疾風のブーツ"),
                    ("퀘스트 소요 시간이 줄어듭니다.", "Quests take less time.", "クエストの所要時間が短くなる。")),
    "relic_10014": (("저주받은 우상", "Cursed Idol", "呪いの偶像"),
                    ("모든 보스의 체력이 감소합니다.", "All bosses have less health.", "すべてのボスの体力が下がる。")),
    "relic_10015": (("전쟁 북", "War Drum", "戦太鼓"),
                    ("영웅이 준비된 스킬을 스스로 쓸 확률이 생깁니다.",
                     "Heroes may use their ready skills by themselves.", "英雄が準備済みのスキルを自動で使うことがある。")),
    "relic_10016": (("번개 장갑", "Tap Gauntlet", "雷の籠手"),
                    ("전장을 터치하면 확률적으로 모든 영웅의 스킬 대기 시간이 1초 줄어듭니다.",
                     "Tapping the battlefield may cut every hero's skill cool time by 1 s.",
                     "戦場をタップすると確率で全英雄のスキル待ち時間が1秒縮む。")),
    "castle_20001": (("해자", "Moat", "堀"),
                     ("해자에 들어온 적의 이동 속도가 감소합니다.", "Enemies in the moat move slower.",
                      "堀に入った敵の移動速度が下がる。")),
    "castle_20002": (("궁수 탑", "Archer Tower", "弓兵の塔"),
                     ("2성 이하 영웅의 공격 속도가 증가합니다.", "Heroes of grade 2 or lower attack faster.",
                      "★2以下の英雄の攻撃速度が上がる。")),
    "castle_20003": (("철문", "Iron Gate", "鉄の門"),
                     ("일반 적의 이동 속도가 감소합니다.", "Normal enemies move slower.", "通常の敵の移動速度が下がる。")),
    "castle_20004": (("보물 창고", "Treasury", "宝物庫"),
                     ("슬롯 레벨 업 비용이 감소합니다.", "Slot level-ups cost less gold.", "スロットのレベルアップ費用が下がる。")),
    "castle_20005": (("사육장", "Kennel", "飼育小屋"),
                     ("소환수의 공격 속도가 증가합니다.", "Summoned minions attack faster.", "召喚獣の攻撃速度が上がる。")),
}
for rid, (name, desc) in RELIC_TEXT.items():
    add("name_" + rid, *name)
    add("desc_" + rid, *desc)

# --- Equipment --------------------------------------------------------------------------------
for g, (ko, en, ja) in enumerate([("훈련용 검", "Training Sword", "訓練用の剣"), ("철검", "Iron Sword", "鉄の剣"),
                                  ("기사의 검", "Knight's Blade", "騎士の剣"), ("미스릴 검", "Mithril Blade", "ミスリルの剣"),
                                  ("용아검", "Dragonfang", "竜牙の剣")], start=1):
    add("name_weapon_%d" % g, ko, en, ja)
for g, (ko, en, ja) in enumerate([("구리 반지", "Copper Ring", "銅の指輪"), ("은 부적", "Silver Amulet", "銀のお守り"),
                                  ("금 팔찌", "Gold Bracelet", "金の腕輪"),
                                  ("사파이어 목걸이", "Sapphire Pendant", "サファイアのペンダント"),
                                  ("별의 왕관", "Star Crown", "星の冠")], start=1):
    add("name_acc_%d" % g, ko, en, ja)
add("desc_ee_weapon", "모든 영웅의 공격력이 증가합니다. 던전에서도 적용됩니다.",
    "Raises the attack of all heroes, also in the dungeon.", "全英雄の攻撃力が上がる。ダンジョンでも有効。")
add("desc_ee_acc", "모든 영웅의 공격 속도가 증가합니다.", "All heroes attack faster.", "全英雄の攻撃速度が上がる。")
COLLECTION_TEXT = {
    "weapon_1": ("모든 영웅의 치명타 피해가 증가합니다.", "Raises the critical damage of all heroes.",
                 "全英雄のクリティカルダメージが上がる。"),
    "weapon_2": ("모든 영웅의 치명타 피해가 증가합니다.", "Raises the critical damage of all heroes.",
                 "全英雄のクリティカルダメージが上がる。"),
    "weapon_3": ("모든 영웅의 연속 치명타 확률이 증가합니다.", "Raises the second-critical chance of all heroes.",
                 "全英雄の連続クリティカル率が上がる。"),
    "weapon_4": ("모든 영웅의 연속 치명타 피해가 증가합니다.", "Raises the second-critical damage of all heroes.",
                 "全英雄の連続クリティカルダメージが上がる。"),
    "weapon_5": ("일반 적의 체력이 감소합니다.", "Normal enemies have less health.", "通常の敵の体力が下がる。"),
    "acc_1": ("적에게서 얻는 골드가 증가합니다.", "More gold from enemies.", "敵から得るゴールドが増える。"),
    "acc_2": ("퀘스트 보상이 증가합니다.", "Quest rewards increase.", "クエスト報酬が増える。"),
    "acc_3": ("모든 영웅의 치명타 확률이 증가합니다.", "Raises the critical chance of all heroes.",
              "全英雄のクリティカル率が上がる。"),
    "acc_4": ("붉은 속성 소환수의 공격력이 증가합니다.", "Raises the attack of Red minions.",
              "赤属性の召喚獣の攻撃力が上がる。"),
    "acc_5": ("환생으로 얻는 마석이 증가합니다.", "More magicite from ascension.", "転生で得る魔石が増える。"),
}
for k, texts in COLLECTION_TEXT.items():
    add("desc_cole_" + k, *texts)

# --- Quest names ------------------------------------------------------------------------------
QUEST_NAMES = [
    ("초원 정찰", "Scout the Meadow", "草原の偵察"), ("약초 채집", "Herb Gathering", "薬草採り"),
    ("호숫가 순찰", "Lake Patrol", "湖畔の巡回"), ("마을 경비", "Village Watch", "村の見張り"),
    ("덤불 정리", "Clear the Thicket", "茂みの掃除"), ("상인 호위", "Escort the Merchant", "商人の護衛"),
    ("고블린의 흔적", "Goblin Trail", "ゴブリンの足跡"), ("얼어붙은 샘", "Frozen Spring", "凍った泉"),
    ("삼속성 훈련", "Three-Element Drill", "三属性の訓練"), ("낡은 풍차", "The Old Mill", "古い風車"),
    ("봉화 지키기", "Beacon Watch", "のろしの番"), ("강 건너기", "River Crossing", "川渡り"),
    ("협곡 매복", "Canyon Ambush", "渓谷の待ち伏せ"), ("야생의 숲", "Wild Grove", "野生の森"),
    ("도적 소굴", "Bandit Hideout", "盗賊のアジト"), ("해식 동굴", "Tidal Caves", "潮の洞窟"),
    ("수정 조사", "Crystal Survey", "水晶の調査"), ("민병대 훈련", "Militia Drill", "民兵の訓練"),
    ("잿불 능선", "Ember Ridge", "残り火の尾根"), ("프리즘 사냥", "Prism Hunt", "プリズム狩り"),
    ("가라앉은 신전", "Sunken Shrine", "沈んだ神殿"), ("보급 수송", "Supply Run", "補給輸送"),
    ("용의 발자국", "Dragon Tracks", "竜の足跡"), ("밤샘 경계", "Night Vigil", "夜の見張り"),
    ("화산 가장자리", "Volcano Rim", "火山の縁"), ("늪지 구조", "Swamp Rescue", "沼地の救出"),
    ("고목의 시련", "Trial of the Elder Tree", "古木の試練"), ("폭풍 봉우리", "Storm Peak", "嵐の峰"),
    ("대원정", "Grand Expedition", "大遠征"), ("쌍둥이 탑", "Twin Towers", "双子の塔"),
    ("새벽의 폐허", "Ruins of Dawn", "夜明けの遺跡"), ("숲의 회의", "Forest Council", "森の会議"),
    ("빙하 심연", "Glacier Depths", "氷河の深淵"), ("네 개의 깃발", "Four Banners", "四つの旗"),
    ("불꽃의 시련", "Trial of Flame", "炎の試練"), ("철광산", "Iron Mine", "鉄鉱山"),
    ("군단의 행군", "Legion March", "軍団の行進"), ("하늘 신전", "Sky Temple", "天空の神殿"),
    ("용의 둥지", "Dragon's Lair", "竜の巣"), ("에메랄드 미궁", "Emerald Maze", "エメラルドの迷宮"),
    ("태엽 도시", "Clockwork City", "ぜんまいの都"), ("천둥 평원", "Thunder Plains", "雷鳴の平原"),
    ("마왕의 문", "Demon Gate", "魔王の門"), ("세상의 끝", "World's Edge", "世界の果て"),
    ("영원한 겨울", "Eternal Winter", "永遠の冬"), ("야생의 심장", "Heart of the Wild", "野生の心臓"),
    ("영웅의 왕관", "Crown of Heroes", "英雄の冠"), ("최후의 보루", "Last Bastion", "最後の砦"),
]
for i, texts in enumerate(QUEST_NAMES):
    add("name_quest_%d" % ((i // 6 + 1) * 100 + i % 6 + 1), *texts)

# --- Dungeon bosses ---------------------------------------------------------------------------
for i, texts in enumerate([("진홍 골렘", "Crimson Golem", "紅のゴーレム"), ("이끼 히드라", "Moss Hydra", "苔のヒュドラ"),
                           ("조수의 괴수", "Tide Behemoth", "潮の巨獣"), ("강철 파수꾼", "Iron Sentinel", "鋼の番人"),
                           ("용암 거인", "Magma Titan", "溶岩の巨人"), ("가시 여왕", "Thorn Queen", "茨の女王"),
                           ("서리 비룡", "Frost Wyrm", "霜の飛竜"), ("공허의 거상", "Void Colossus", "虚無の巨像"),
                           ("지옥불 군주", "Inferno Lord", "業火の君主"), ("심연의 용", "Abyssal Dragon", "深淵の竜")],
                          start=1):
    add("name_dungeon_%d" % i, *texts)
