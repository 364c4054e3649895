{
 "name": "MainIconUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 10
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "TopContainer",
   "position": [
    300,
    300,
    0
   ],
   "children": [
    {
     "name": "MailButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "spriteName": "MainIcon_Mail"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        40,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "MiddleContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RightContainer",
       "components": [
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          0,
          200,
          0
         ],
         "duration": 0.25,
         "enabled": false
        }
       ],
       "children": [
        {
         "name": "ChargeButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Charge"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "FirstChargeButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_FirstCharge"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "AtyGiftBagButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_GiftBag"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "WelfareButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Welfare"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ActivityButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Activity"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ShinyPetComeButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_ShinyPet"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Activity2Button",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Festival"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LuckyCatButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_LuckyCat"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "NewerRecruitButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Recruit"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ShareButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Share"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -120,
      0
     ],
     "children": [
      {
       "name": "Container",
       "components": [
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          0,
          320,
          0
         ],
         "duration": 0.25,
         "enabled": false
        }
       ],
       "children": [
        {
         "name": "MallButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Store"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "OpenRankAtyButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_OpenRank"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "OpenServButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_SevenDay"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "WarTokenButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_WarToken"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "RankButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Rank"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LotteryButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Lottery"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LuckWheelButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_LuckWheel"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LeaguePwdButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_LeaguePwd"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LeagueLottoButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_LeagueLotto"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "StylishButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Stylish"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "PerfectCatchButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_PerfectCatch"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "StrengthenButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Strengthen"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "BikeButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Bike"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "HideShowButton",
     "position": [
      500,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "spriteName": "MainIcon_Fold"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        40,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      }
     ],
     "active": false
    }
   ]
  },
  {
   "name": "RightBottomContainer",
   "position": [
    500,
    -300,
    0
   ],
   "children": [
    {
     "name": "RightPanel",
     "components": [
      {
       "type": "UIPanel",
       "depth": 11
      }
     ],
     "children": [
      {
       "name": "Container",
       "components": [
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          300,
          0,
          0
         ],
         "duration": 0.25,
         "enabled": false
        }
       ],
       "children": [
        {
         "name": "QuestButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Quest"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "FightButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Challenge"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "LeagueButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_League"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "BottomPanel",
     "components": [
      {
       "type": "UIPanel",
       "depth": 11
      }
     ],
     "children": [
      {
       "name": "Container",
       "components": [
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          0,
          -200,
          0
         ],
         "duration": 0.25,
         "enabled": false
        }
       ],
       "children": [
        {
         "name": "ComputerButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Pet"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "BagButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Bag"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ResearchButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Dex"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "TeamButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Team"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ConsortiaButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Guild"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "FriendButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Friend"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "StylishButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_Dress"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "RankListButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "MainIcon_RankList"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RedSprite",
           "active": false,
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint"
            }
           ]
          }
         ],
         "active": false
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MainItemBtnContainer",
   "position": [
    560,
    -220,
    0
   ],
   "children": [
    {
     "name": "HideShowButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "spriteName": "MainIcon_HideShow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        40,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "NpcTalkButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "spriteName": "MainItem_Talk"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [],
     "active": false
    },
    {
     "name": "PickItemButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "spriteName": "MainItem_Pick"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [],
     "active": false
    },
    {
     "name": "FishContainer",
     "active": false,
     "children": [
      {
       "name": "FishingButton",
       "position": [
        -20,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "Fish_Cast"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "RodItemContainer",
         "position": [
          -260,
          0,
          0
         ],
         "children": [
          {
           "name": "NoRodContainer",
           "active": false,
           "children": [
            {
             "name": "TipLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 200,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "ItemScrollView",
           "components": [
            {
             "type": "UIPanel",
             "depth": 12
            },
            {
             "type": "UIScrollView",
             "movement": "Horizontal"
            }
           ],
           "children": [
            {
             "name": "Grid",
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Horizontal",
               "cellWidth": 100,
               "cellHeight": 100,
               "sorting": "Alphabetic",
               "hideInactive": true
              }
             ]
            },
            {
             "name": "RwdItemWidget",
             "active": false,
             "components": [
              {
               "type": "UIWidget",
               "width": 90,
               "height": 90
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "children": [
              {
               "name": "QualitySprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "ItemSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 70,
                 "height": 70
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                0,
                -55,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 90,
                 "height": 24,
                 "fontSize": 16
                }
               ]
              },
              {
               "name": "CheckSprite",
               "position": [
                30,
                30,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 30,
                 "height": 30,
                 "spriteName": "Common_Check"
                }
               ],
               "active": false
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "FishHookButton",
       "position": [
        -20,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "Fish_Hook"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "RodSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "spriteName": "Fish_Rod"
          },
          {
           "type": "TweenScale",
           "from": [
            1,
            1,
            1
           ],
           "to": [
            1.2,
            1.2,
            1
           ],
           "duration": 0.2,
           "style": "PingPong",
           "enabled": false
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "BerryContainer",
     "active": false,
     "children": [
      {
       "name": "PlantButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "spriteName": "Berry_Plant"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [],
       "active": false
      },
      {
       "name": "PickButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "spriteName": "Berry_Pick"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [],
       "active": false
      },
      {
       "name": "WateringButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "spriteName": "Berry_Water"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [],
       "active": false
      }
     ]
    },
    {
     "name": "ScenePetTalkButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "spriteName": "MainItem_PetTalk"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [],
     "active": false
    }
   ]
  }
 ]
}
