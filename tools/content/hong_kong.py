"""Characters and words that a Hong Kong reader takes for mainland writing, with what to write.

The hk texts are written in Traditional Chinese as Hong Kong reads it. A character that only the
simplified script has is a slip that no font fallback will hide, and it is easy to make when a text
is adapted from the cn column, so the packer refuses one and names the form to use.
"""

# Each pair is a simplified-only character and the traditional forms that replace it. Where the
# simplified one stands for several, all are given and the writer picks the one that the word means.
_PAIRS = """
啰囉 碍礙 爱愛 袄襖 罢罷 摆擺 败敗 办辦 帮幫 绑綁 剥剝 饱飽 宝寶 报報 贝貝 备備
笔筆 毕畢 币幣 闭閉 边邊 编編 变變 标標 别別 宾賓 饼餅 并並 拨撥 补補 财財 参參
蚕蠶 惨慘 灿燦 仓倉 册冊 测測 层層 蝉蟬 馋饞 产產 场場 尝嘗 长長 厂廠 车車 彻徹
尘塵 陈陳 衬襯 称稱 惩懲 诚誠 迟遲 驰馳 齿齒 冲衝沖 筹籌 础礎 储儲 触觸 处處
传傳 疮瘡 闯闖 创創 锤錘 纯純 辞辭 词詞 聪聰 葱蔥 从從 丛叢 窜竄 错錯 达達 带帶
贷貸 担擔 单單 胆膽 弹彈 当當 挡擋 荡蕩盪 岛島 祷禱 导導 盗盜 灯燈 邓鄧 敌敵
递遞 点點 垫墊 电電 钓釣 调調 叠疊 钉釘 顶頂 订訂 东東 动動 冻凍 独獨 读讀 赌賭
镀鍍 锻鍛 断斷 兑兌 队隊 对對 吨噸 夺奪 堕墮 鹅鵝 额額 饿餓 儿兒 尔爾 饵餌
发發髮 罚罰 阀閥 饭飯 访訪 纺紡 飞飛 废廢 费費 纷紛 坟墳 奋奮 粪糞 丰豐 枫楓
锋鋒 风風 疯瘋 缝縫 讽諷 凤鳳 肤膚 辐輻 抚撫 辅輔 赋賦 复復複覆 负負 妇婦 该該
盖蓋 赶趕 钢鋼 纲綱 岗崗 搁擱 鸽鴿 个個 给給 龚龔 宫宮 巩鞏 钩鉤 沟溝 构構 购購
够夠 顾顧 挂掛 关關 观觀 馆館 惯慣 贯貫 广廣 规規 归歸 龟龜 轨軌 贵貴 锅鍋 国國
过過 汉漢 号號 鹤鶴 贺賀 轰轟 红紅 护護 华華 画畫 话話 怀懷 坏壞 欢歡 环環 还還
换換 唤喚 黄黃 挥揮 辉輝 秽穢 会會 汇匯彙 绘繪 浑渾 获獲穫 货貨 祸禍 击擊 机機
积積 迹跡 鸡雞 极極 级級 挤擠 计計 记記 际際 继繼 纪紀 价價 驾駕 歼殲 监監 坚堅
间間 艰艱 茧繭 检檢 硷鹼 拣揀 捡撿 简簡 减減 荐薦 鉴鑑 践踐 见見 键鍵 舰艦 剑劍
将將 桨槳 奖獎 讲講 酱醬 胶膠 浇澆 骄驕 娇嬌 脚腳 饺餃 轿轎 较較 阶階 节節 杰傑
洁潔 结結 届屆 紧緊 仅僅 进進 尽盡儘 劲勁 荆荊 鲸鯨 惊驚 经經 颈頸 静靜 镜鏡
竞競 旧舊 举舉 据據 惧懼 剧劇 觉覺 决決 诀訣 绝絕 军軍 开開 凯凱 壳殼 课課 垦墾
恳懇 库庫 夸誇 块塊 宽寬 矿礦 况況 亏虧 馈饋 扩擴 阔闊 来來 赖賴 蓝藍 栏欄 拦攔
篮籃 兰蘭 览覽 懒懶 烂爛 滥濫 劳勞 乐樂 垒壘 类類 泪淚 离離 礼禮 丽麗 厉厲 励勵
历歷曆 隶隸 俩倆 联聯 莲蓮 连連 怜憐 脸臉 链鏈 恋戀 炼煉 练練 粮糧 凉涼 两兩
辆輛 谅諒 疗療 辽遼 猎獵 临臨 邻鄰 鳞鱗 龄齡 铃鈴 灵靈 岭嶺 领領 刘劉 龙龍 咙嚨
楼樓 娄婁 炉爐 录錄 陆陸 驴驢 铝鋁 虑慮 绿綠 乱亂 轮輪 论論 萝蘿 罗羅 逻邏 锣鑼
骡騾 骆駱 玛瑪 码碼 马馬 吗嗎 买買 麦麥 卖賣 迈邁 脉脈 满滿 猫貓 锚錨 贸貿 么麼
没沒 镁鎂 门門 们們 梦夢 谜謎 弥彌 觅覓 绵綿 庙廟 灭滅 鸣鳴 铭銘 谬謬 亩畝 纳納
难難 脑腦 恼惱 闹鬧 内內 拟擬 鸟鳥 柠檸 宁寧 脓膿 浓濃 农農 疟瘧 诺諾 欧歐 鸥鷗
殴毆 盘盤 赔賠 喷噴 鹏鵬 骗騙 飘飄 频頻 贫貧 凭憑 评評 泼潑 颇頗 扑撲 铺鋪 谱譜
齐齊 骑騎 岂豈 启啟 气氣 弃棄 讫訖 牵牽 铅鉛 迁遷 签簽籤 谦謙 钱錢 钳鉗 浅淺
枪槍 墙牆 蔷薔 强強 抢搶 桥橋 乔喬 侨僑 窍竅 窃竊 亲親 寝寢 轻輕 请請 庆慶 琼瓊
穷窮 趋趨 区區 躯軀 驱驅 权權 劝勸 确確 让讓 饶饒 扰擾 绕繞 热熱 认認 荣榮 软軟
锐銳 闰閏 润潤 洒灑 赛賽 伞傘 丧喪 扫掃 涩澀 杀殺 纱紗 晒曬 删刪 闪閃 伤傷 赏賞
烧燒 绍紹 摄攝 设設 审審 婶嬸 肾腎 渗滲 声聲 绳繩 胜勝 圣聖 师師 狮獅 湿濕 诗詩
时時 实實 识識 驶駛 势勢 适適 释釋 饰飾 视視 试試 寿壽 兽獸 输輸 书書 属屬 术術
树樹 数數 帅帥 双雙 谁誰 税稅 顺順 说說 硕碩 烁爍 丝絲 饲飼 耸聳 颂頌 讼訟 诵誦
苏蘇 诉訴 肃肅 虽雖 随隨 岁歲 孙孫 损損 笋筍 缩縮 琐瑣 锁鎖 獭獺 态態 摊攤 贪貪
瘫癱 滩灘 坛壇 谈談 叹嘆 汤湯 烫燙 涛濤 讨討 腾騰 誊謄 题題 体體 条條 贴貼 铁鐵
厅廳 听聽 烃烴 铜銅 统統 头頭 图圖 团團糰 颓頹 蜕蛻 脱脫 驼駝 袜襪 弯彎 湾灣
顽頑 万萬 网網 韦韋 违違 围圍 为為 伟偉 纬緯 谓謂 卫衛 闻聞 稳穩 问問 涡渦 窝窩
卧臥 乌烏 无無 芜蕪 吴吳 坞塢 雾霧 务務 误誤 锡錫 牺犧 袭襲 习習 戏戲 细細 虾蝦
辖轄 峡峽 侠俠 狭狹 厦廈 吓嚇 鲜鮮 纤纖縴 贤賢 闲閒 显顯 险險 现現 献獻 县縣
宪憲 线線 乡鄉 详詳 响響 项項 萧蕭 销銷 晓曉 协協 胁脅 谐諧 写寫 泻瀉 谢謝 锌鋅
衅釁 兴興 汹洶 锈鏽 绣繡 虚虛 须須鬚 许許 绪緒 续續 轩軒 悬懸 选選 学學 勋勳
寻尋 驯馴 训訓 讯訊 逊遜 压壓 鸦鴉 鸭鴨 哑啞 亚亞 讶訝 阉閹 烟煙 盐鹽 严嚴 颜顏
阎閻 艳艷 厌厭 砚硯 验驗 鸯鴦 杨楊 扬揚 疡瘍 阳陽 痒癢 养養 样樣 谣謠 药藥 爷爺
页頁 业業 叶葉 医醫 遗遺 仪儀 蚁蟻 艺藝 亿億 忆憶 义義 议議 译譯 异異 阴陰 银銀
饮飲 隐隱 樱櫻 婴嬰 鹰鷹 应應 缨纓 莹瑩 萤螢 营營 荧熒 蝇蠅 赢贏 颖穎 哟喲 拥擁
痈癰 优優 忧憂 邮郵 铀鈾 犹猶 诱誘 鱼魚 渔漁 娱娛 与與 屿嶼 语語 狱獄 誉譽 预預
驭馭 鸳鴛 渊淵 辕轅 园園 员員 圆圓 缘緣 远遠 愿願 约約 跃躍 钥鑰 粤粵 悦悅 阅閱
郧鄖 匀勻 陨隕 运運 蕴蘊 酝醞 晕暈 韵韻 杂雜 灾災 载載 攒攢 暂暫 赞贊讚 赃贓
脏髒臟 凿鑿 枣棗 责責 择擇 则則 泽澤 贼賊 赠贈 轧軋 铡鍘 闸閘 诈詐 斋齋 债債
毡氈 盏盞 斩斬 辗輾 崭嶄 栈棧 战戰 张張 涨漲 帐帳 账賬 胀脹 赵趙 蛰蟄 辙轍 这這
针針 侦偵 诊診 镇鎮 阵陣 挣掙 睁睜 狰猙 争爭 帧幀 郑鄭 证證 织織 职職 执執 纸紙
挚摯 掷擲 帜幟 质質 滞滯 钟鐘鍾 终終 种種 肿腫 众眾 诌謅 轴軸 皱皺 昼晝 骤驟
猪豬 诸諸 诛誅 烛燭 瞩矚 嘱囑 贮貯 铸鑄 驻駐 专專 砖磚 转轉 赚賺 桩樁 装裝 妆妝
壮壯 状狀 锥錐 赘贅 坠墜 缀綴 谆諄 浊濁 兹茲 资資 渍漬 踪蹤 综綜 总總 纵縱 邹鄒
诅詛 组組 钻鑽 铠鎧 鹉鵡 鹦鸚 箫簫 鱿魷 鲨鯊 鳄鱷 鬓鬢
"""

SIMPLIFIED = {pair[0]: pair[1:] for pair in _PAIRS.split()}

# Words that the mainland says and Hong Kong says otherwise, in either script.
MAINLAND_TERMS = {
    "激活": "啟用",
    "视频": "影片",
    "視頻": "影片",
    "信息": "訊息",
    "登录": "登入",
    "登錄": "登入",
    # Settings, and setting one up, are 設定 on a Hong Kong screen.
    "設置": "設定",
    # Rum, and a player's account, as a Hong Kong screen writes them.
    "朗姆": "蘭姆",
    "賬號": "帳號",
}


def slips(text):
    """What in the text a Hong Kong reader would not write, as (found, write instead) pairs."""
    found = [(term, better) for term, better in MAINLAND_TERMS.items() if term in text]
    for character in dict.fromkeys(text):
        if character in SIMPLIFIED:
            found.append((character, " or ".join(SIMPLIFIED[character])))
    return found
