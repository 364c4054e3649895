{
 "name": "TrainChallengeTwoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1500,
       "height": 900,
       "depth": 41,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      720,
      420,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 43,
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
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 30,
         "depth": 44,
         "text": "X",
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -380,
    0,
    0
   ],
   "children": [
    {
     "name": "PetNumLabel1",
     "position": [
      0,
      380,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 36,
       "depth": 50,
       "text": ""
      }
     ]
    },
    {
     "name": "PetContainer1",
     "position": [
      0,
      250,
      0
     ],
     "children": [
      {
       "name": "PetButton1",
       "position": [
        -275,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton2",
       "position": [
        -165,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton3",
       "position": [
        -55,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton4",
       "position": [
        55,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton5",
       "position": [
        165,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton6",
       "position": [
        275,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100,
         "depth": 50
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
           "depth": 50,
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
           "depth": 51
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 53,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "depth": 54,
           "text": "",
           "fontSize": 18
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36.0,
          36.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 54,
           "atlas": "UI17Atlas"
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
           "depth": 50
          }
         ]
        },
        {
         "name": "DyingSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 56,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "PetNumLabel2",
     "position": [
      0,
      130,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 36,
       "depth": 50,
       "text": ""
      }
     ]
    },
    {
     "name": "PetContainer2",
     "position": [
      0,
      -150,
      0
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 45,
         "clipping": "SoftClip",
         "clipSize": [
          660,
          440
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "children": [
          {
           "name": "PetButton1",
           "position": [
            -275,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton2",
           "position": [
            -165,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton3",
           "position": [
            -55,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton4",
           "position": [
            55,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton5",
           "position": [
            165,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton6",
           "position": [
            275,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton7",
           "position": [
            -275,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton8",
           "position": [
            -165,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton9",
           "position": [
            -55,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton10",
           "position": [
            55,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton11",
           "position": [
            165,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton12",
           "position": [
            275,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton13",
           "position": [
            -275,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton14",
           "position": [
            -165,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton15",
           "position": [
            -55,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton16",
           "position": [
            55,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton17",
           "position": [
            165,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton18",
           "position": [
            275,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 50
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
               "depth": 50,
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
               "depth": 51
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 53,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 54,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 54,
               "atlas": "UI17Atlas"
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
               "depth": 50
              }
             ]
            },
            {
             "name": "DyingSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 56,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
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
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    400,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      200,
      0
     ],
     "children": [
      {
       "name": "NpcHeadTexture",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 192,
         "height": 192,
         "depth": 62
        }
       ]
      },
      {
       "name": "CustomsLabel",
       "position": [
        120,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 260,
         "height": 36,
         "depth": 64,
         "text": ""
        }
       ],
       "children": [
        {
         "name": "NpcNameLabel",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 260,
           "height": 36,
           "depth": 64,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PetContainer",
       "children": [
        {
         "name": "Pet1",
         "position": [
          -150,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet2",
         "position": [
          -90,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet3",
         "position": [
          -30,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet4",
         "position": [
          30,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet5",
         "position": [
          90,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet6",
         "position": [
          150,
          -130,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 64,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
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
     "name": "CenterContainer",
     "position": [
      0,
      -120,
      0
     ],
     "children": [
      {
       "name": "NewScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 61,
         "clipping": "SoftClip",
         "clipSize": [
          600,
          140
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Horizontal"
        }
       ],
       "children": [
        {
         "name": "RwdItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 44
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
             "depth": 44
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
             "depth": 45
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
             "depth": 46,
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "position": [
            -35,
            35,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "depth": 47
            }
           ],
           "active": false
          },
          {
           "name": "NumberLabel",
           "position": [
            20,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 48,
             "text": "",
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Grid",
         "position": [
          -245,
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 110,
           "cellHeight": 110,
           "maxPerLine": 0
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -330,
      0
     ],
     "children": [
      {
       "name": "ChallengeButton",
       "position": [
        110,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "depth": 64,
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
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 180,
           "height": 30,
           "depth": 66,
           "text": "Challenge"
          }
         ]
        }
       ]
      },
      {
       "name": "OpponentButton",
       "position": [
        -130,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "depth": 64,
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
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 180,
           "height": 30,
           "depth": 66,
           "text": "Opponents"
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