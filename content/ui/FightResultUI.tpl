{
 "name": "FightResultUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  },
  {
   "type": "TweenCtrl"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "depth": 0
    }
   ]
  },
  {
   "name": "SuccessContainer",
   "active": false,
   "children": [
    {
     "name": "Container",
     "children": [
      {
       "name": "TitleBgContainer",
       "position": [
        0,
        300,
        0
       ],
       "children": [
        {
         "name": "BgSprite5",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 120,
           "depth": 2
          },
          {
           "type": "TweenScale",
           "from": [
            0.3,
            0.3,
            1
           ],
           "to": [
            1,
            1,
            1
           ],
           "duration": 0.25,
           "ignoreTimeScale": false
          }
         ]
        },
        {
         "name": "UI_FightSuccess",
         "components": [
          {
           "type": "ParticleSystem",
           "duration": 1.0,
           "startLifetime": 0.5,
           "startDelay": 0.0
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "FieldContainer",
       "position": [
        0,
        -63,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "PetInfoContainer",
         "children": [
          {
           "name": "PetButton1",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -375,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton2",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -225,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton3",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -75,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton4",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            75,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton5",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            225,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton6",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            375,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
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
       "name": "NPCContainer",
       "active": false,
       "children": [
        {
         "name": "StarContainer",
         "position": [
          0,
          200,
          0
         ],
         "children": [
          {
           "name": "StarSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Star"
            }
           ],
           "position": [
            -80,
            0,
            0
           ],
           "active": false
          },
          {
           "name": "StarSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Star"
            }
           ],
           "position": [
            0,
            0,
            0
           ],
           "active": false
          },
          {
           "name": "StarSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "depth": 3,
             "atlas": "UI1Atlas",
             "spriteName": "Star"
            }
           ],
           "position": [
            80,
            0,
            0
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetInfoContainer",
         "children": [
          {
           "name": "PetButton1",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -375,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton2",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -225,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton3",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            -75,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton4",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            75,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton5",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            225,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton6",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "position": [
            375,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ],
             "position": [
              0,
              -40,
              0
             ]
            },
            {
             "name": "LvLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5,
               "text": ""
              }
             ],
             "position": [
              0,
              36,
              0
             ],
             "children": [
              {
               "name": "LvNumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 60,
                 "height": 24,
                 "fontSize": 18,
                 "depth": 6,
                 "text": ""
                },
                {
                 "type": "TweenScale",
                 "from": [
                  1.5,
                  1.5,
                  1
                 ],
                 "to": [
                  1,
                  1,
                  1
                 ],
                 "duration": 0.2,
                 "ignoreTimeScale": false
                }
               ],
               "position": [
                40,
                0,
                0
               ]
              }
             ]
            },
            {
             "name": "RankSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ],
             "position": [
              -36,
              36,
              0
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "LvUpSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "Mark"
              }
             ],
             "position": [
              36,
              -10,
              0
             ],
             "active": false
            },
            {
             "name": "ExpProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 12,
               "depth": 2
              },
              {
               "type": "UIProgressBar",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -66,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 12,
                 "depth": 3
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
         "name": "RewardContainer",
         "position": [
          0,
          -200,
          0
         ],
         "children": [
          {
           "name": "Scroll View",
           "components": [
            {
             "type": "UIPanel",
             "clipping": "SoftClip",
             "clipSize": [
              900,
              150
             ],
             "depth": 72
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
               "sorting": "Alphabetic",
               "maxPerLine": 0,
               "cellWidth": 120,
               "cellHeight": 120
              }
             ]
            },
            {
             "name": "ItemWidget",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 4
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
               "name": "BgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 4
                }
               ],
               "active": false
              },
              {
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 90,
                 "height": 90,
                 "depth": 5
                }
               ]
              },
              {
               "name": "QualitySprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6,
                 "atlas": "UI1Atlas",
                 "spriteName": "djk1"
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 30,
                 "height": 30,
                 "depth": 7
                }
               ],
               "position": [
                -35,
                35,
                0
               ],
               "active": false
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 80,
                 "height": 24,
                 "fontSize": 20,
                 "depth": 8,
                 "text": ""
                }
               ],
               "position": [
                20,
                -35,
                0
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PlayerInfoContainer",
         "position": [
          0,
          110,
          0
         ],
         "children": [
          {
           "name": "NameLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 3,
             "text": ""
            }
           ],
           "position": [
            -200,
            0,
            0
           ]
          },
          {
           "name": "ExpLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 30,
             "fontSize": 20,
             "depth": 3,
             "text": ""
            }
           ],
           "position": [
            150,
            0,
            0
           ]
          },
          {
           "name": "HeadBgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 2
            }
           ],
           "position": [
            -360,
            0,
            0
           ],
           "children": [
            {
             "name": "HeadSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "depth": 3
              }
             ]
            }
           ]
          },
          {
           "name": "ExpProgressBar",
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 14,
             "depth": 2
            },
            {
             "type": "UIProgressBar",
             "foreground": "Foreground",
             "value": 0
            }
           ],
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "Foreground",
             "components": [
              {
               "type": "UISprite",
               "width": 300,
               "height": 14,
               "depth": 3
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
       "name": "TowerContainer",
       "active": false,
       "children": [
        {
         "name": "RewardContainer",
         "position": [
          0,
          -125,
          0
         ],
         "children": [
          {
           "name": "Scroll View",
           "components": [
            {
             "type": "UIPanel",
             "clipping": "SoftClip",
             "clipSize": [
              900,
              150
             ],
             "depth": 72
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
               "sorting": "Alphabetic",
               "maxPerLine": 0,
               "cellWidth": 120,
               "cellHeight": 120
              }
             ]
            },
            {
             "name": "ItemWidget",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 4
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
               "name": "BgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 4
                }
               ],
               "active": false
              },
              {
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 90,
                 "height": 90,
                 "depth": 5
                }
               ]
              },
              {
               "name": "QualitySprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 6,
                 "atlas": "UI1Atlas",
                 "spriteName": "djk1"
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 30,
                 "height": 30,
                 "depth": 7
                }
               ],
               "position": [
                -35,
                35,
                0
               ],
               "active": false
              },
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 80,
                 "height": 24,
                 "fontSize": 20,
                 "depth": 8,
                 "text": ""
                }
               ],
               "position": [
                20,
                -35,
                0
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "NextTowerButton",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          300,
          -300,
          0
         ]
        }
       ]
      },
      {
       "name": "ConsortiaBossContainer",
       "position": [
        0,
        120,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "BossContainer",
         "children": [
          {
           "name": "KillBody",
           "active": false,
           "children": [
            {
             "name": "TitleSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 300,
               "height": 60,
               "depth": 3
              }
             ],
             "children": [
              {
               "name": "NunLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "fontSize": 20,
                 "depth": 3,
                 "text": ""
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "UnkillDamage",
           "active": false,
           "children": [
            {
             "name": "HarmLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 200,
               "height": 30,
               "fontSize": 20,
               "depth": 3,
               "text": ""
              }
             ]
            },
            {
             "name": "Slider",
             "components": [
              {
               "type": "UISprite",
               "width": 300,
               "height": 16,
               "depth": 2
              },
              {
               "type": "UISlider",
               "foreground": "Foreground",
               "value": 0
              }
             ],
             "position": [
              0,
              -40,
              0
             ],
             "children": [
              {
               "name": "Foreground",
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 16,
                 "depth": 3
                }
               ]
              },
              {
               "name": "HpNumLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 80,
                 "height": 24,
                 "fontSize": 20,
                 "depth": 3,
                 "text": ""
                }
               ]
              }
             ]
            }
           ]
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
   "name": "FailedContainer",
   "active": false,
   "children": [
    {
     "name": "Container",
     "children": [
      {
       "name": "TitleBgContainer",
       "position": [
        0,
        300,
        0
       ],
       "children": [
        {
         "name": "BgSprite5",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 120,
           "depth": 2
          },
          {
           "type": "TweenScale",
           "from": [
            0.3,
            0.3,
            1
           ],
           "to": [
            1,
            1,
            1
           ],
           "duration": 0.25,
           "ignoreTimeScale": false
          }
         ]
        },
        {
         "name": "UI_FightFailed",
         "components": [
          {
           "type": "ParticleSystem",
           "duration": 1.0,
           "startLifetime": 0.5,
           "startDelay": 0.0
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "StrongerContainer",
       "children": [
        {
         "name": "PetLvButton",
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 150,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          -400,
          -100,
          0
         ]
        },
        {
         "name": "PetDegreeButton",
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 150,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          -200,
          -100,
          0
         ]
        },
        {
         "name": "PetStarButton",
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 150,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          0,
          -100,
          0
         ]
        },
        {
         "name": "PetTrainButton",
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 150,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          200,
          -100,
          0
         ]
        },
        {
         "name": "RuneButton",
         "components": [
          {
           "type": "UISprite",
           "width": 150,
           "height": 150,
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          400,
          -100,
          0
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NextButton",
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 70,
     "depth": 2,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    },
    {
     "type": "ScaleTexcoord"
    },
    {
     "type": "TweenScale",
     "from": [
      1,
      1,
      1
     ],
     "to": [
      1.08,
      1.08,
      1
     ],
     "duration": 0.4,
     "curve": [
      0,
      0,
      0.5,
      1,
      1,
      0
     ]
    },
    {
     "type": "TweenLoopDelay",
     "loopIntervalSeconds": 1.5
    }
   ],
   "position": [
    700,
    -440,
    0
   ]
  }
 ]
}