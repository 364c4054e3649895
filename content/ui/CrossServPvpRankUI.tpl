{
 "name": "CrossServPvpRankUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 76
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 0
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
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 800,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      360,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Cross-server ranking"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      510,
      360,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "RankScrollView",
   "position": [
    0,
    27,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1020,
      640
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
     "position": [
      0,
      260,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellHeight": 115,
       "cellWidth": 1000,
       "sorting": "None"
      }
     ]
    },
    {
     "name": "RankItem",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1000,
       "height": 110,
       "depth": 62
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
       "name": "RankContainer",
       "position": [
        -420,
        0,
        0
       ],
       "children": [
        {
         "name": "Top3Container",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "RankSprite1",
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
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank1Bg"
            }
           ]
          },
          {
           "name": "RankSprite2",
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
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank2Bg"
            }
           ]
          },
          {
           "name": "RankSprite3",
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
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "Arena_Rank3Bg"
            }
           ]
          }
         ]
        },
        {
         "name": "OtherContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "RankLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 30,
             "depth": 64,
             "text": ""
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "HeadBgSprite",
       "position": [
        -280,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "HeadBg"
        }
       ],
       "children": [
        {
         "name": "HeadSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": "HeadIcon_1"
          }
         ]
        }
       ]
      },
      {
       "name": "LvTitleLabel",
       "position": [
        -160,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 60,
         "height": 30,
         "depth": 64,
         "text": "Lv"
        }
       ],
       "children": [
        {
         "name": "LvLabel",
         "position": [
          50,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 64,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "depth": 64,
         "text": ""
        }
       ]
      },
      {
       "name": "FightPointLabel",
       "position": [
        320,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 64,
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
