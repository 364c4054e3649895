{
 "name": "QuestInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "components": [],
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "spriteName": ""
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
       "name": "TitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Quests",
         "width": 200,
         "height": 36
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    -800,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TabScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        220,
        600
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "TabButton1",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "spriteName": "QuestInfo_Tab"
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
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Main",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Main",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOff"
          }
         ]
        },
        {
         "name": "RedSprite",
         "position": [
          90,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "TabButton2",
       "position": [
        0,
        90,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "spriteName": "QuestInfo_Tab"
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
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Daily",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Daily",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOff"
          }
         ]
        },
        {
         "name": "RedSprite",
         "position": [
          90,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "TabButton3",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "spriteName": "QuestInfo_Tab"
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
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Achievements",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Achievements",
           "width": 160,
           "height": 36
          }
         ]
        },
        {
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOn"
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "spriteName": "QuestInfo_TabOff"
          }
         ]
        },
        {
         "name": "RedSprite",
         "position": [
          90,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        },
        {
         "name": "MenuContainer",
         "position": [
          0,
          -80,
          0
         ],
         "components": [],
         "active": false,
         "children": [
          {
           "name": "MenuTabContainer",
           "components": [],
           "children": [
            {
             "name": "TabButtonPrefab",
             "components": [
              {
               "type": "UISprite",
               "width": 180,
               "height": 70,
               "spriteName": "QuestInfo_SubTab"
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
               "name": "SelectedSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "QuestInfo_SubTabOn"
                }
               ],
               "children": [
                {
                 "name": "NameLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 160,
                   "height": 36
                  }
                 ]
                }
               ]
              },
              {
               "name": "NoSelectedSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "QuestInfo_SubTabOff"
                }
               ],
               "children": [
                {
                 "name": "NameNoSelectedLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 160,
                   "height": 36
                  }
                 ]
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                80,
                25,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24,
                 "spriteName": "Common_RedPoint"
                }
               ],
               "active": false
              }
             ]
            }
           ]
          },
          {
           "name": "Sprite",
           "position": [
            80,
            80,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "spriteName": "QuestInfo_Arrow"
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
   "name": "QuestContainer",
   "position": [
    120,
    -20,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BgContainer",
     "components": [],
     "children": [
      {
       "name": "MainBgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 1300,
         "height": 860,
         "spriteName": "QuestInfo_Bg"
        }
       ]
      },
      {
       "name": "MainBgSprite2",
       "components": [
        {
         "type": "UISprite",
         "width": 1300,
         "height": 860,
         "spriteName": "QuestInfo_Bg2"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "MainContainer",
     "components": [],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1240,
          760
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 1200,
           "cellHeight": 170,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "QuestWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 160,
           "spriteName": "QuestInfo_RowBg"
          }
         ],
         "children": [
          {
           "name": "PrefixContainer",
           "position": [
            -560,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "MainSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "QuestInfo_Main"
              }
             ]
            },
            {
             "name": "BranchSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "QuestInfo_Branch"
              }
             ]
            }
           ]
          },
          {
           "name": "MainContainer",
           "position": [
            -300,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              0,
              40,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 36
              }
             ]
            },
            {
             "name": "DescLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 400,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "TitleContainer",
           "position": [
            -300,
            -45,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TargetProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 200,
               "height": 16
              },
              {
               "type": "UIProgressBar"
              }
             ],
             "children": [
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 200,
                 "height": 16
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            150,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "ScrollView",
             "components": [
              {
               "type": "UIPanel",
               "clipping": "SoftClip",
               "clipSize": [
                480,
                100
               ]
              },
              {
               "type": "UIScrollView",
               "movement": "Horizontal"
              }
             ],
             "children": [
              {
               "name": "ItemWidget1",
               "position": [
                -200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget2",
               "position": [
                -110,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget3",
               "position": [
                -20,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget4",
               "position": [
                70,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget5",
               "position": [
                160,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget6",
               "position": [
                250,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget7",
               "position": [
                340,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget8",
               "position": [
                430,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget9",
               "position": [
                520,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget10",
               "position": [
                610,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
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
           "name": "ButtonContainer",
           "position": [
            520,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "GoButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Go"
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
                 "text": "Go",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "GetButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Get"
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
                 "text": "Claim",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ],
             "active": false
            },
            {
             "name": "DoneButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Done"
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
                 "text": "Done",
                 "width": 100,
                 "height": 30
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
      }
     ],
     "active": false
    },
    {
     "name": "DailyContainer",
     "components": [],
     "children": [
      {
       "name": "ScrollView",
       "position": [
        0,
        -100,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1240,
          560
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 1200,
           "cellHeight": 170,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "QuestWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 160,
           "spriteName": "QuestInfo_RowBg"
          }
         ],
         "children": [
          {
           "name": "PrefixContainer",
           "position": [
            -560,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "BgSprite1",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "QuestInfo_Main"
              }
             ]
            },
            {
             "name": "BgSprite2",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "QuestInfo_Branch"
              }
             ]
            }
           ]
          },
          {
           "name": "MainContainer",
           "position": [
            -300,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              0,
              40,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 36
              }
             ]
            },
            {
             "name": "DescLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 400,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "TitleContainer",
           "position": [
            -300,
            -45,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TargetProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 200,
               "height": 16
              },
              {
               "type": "UIProgressBar"
              }
             ],
             "children": [
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 200,
                 "height": 16
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            150,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "ScrollView",
             "components": [
              {
               "type": "UIPanel",
               "clipping": "SoftClip",
               "clipSize": [
                480,
                100
               ]
              },
              {
               "type": "UIScrollView",
               "movement": "Horizontal"
              }
             ],
             "children": [
              {
               "name": "ItemWidget1",
               "position": [
                -200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget2",
               "position": [
                -110,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget3",
               "position": [
                -20,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget4",
               "position": [
                70,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget5",
               "position": [
                160,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget6",
               "position": [
                250,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget7",
               "position": [
                340,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget8",
               "position": [
                430,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget9",
               "position": [
                520,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget10",
               "position": [
                610,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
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
           "name": "ButtonContainer",
           "position": [
            520,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "GoButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Go"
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
                 "text": "Go",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "GetButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Get"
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
                 "text": "Claim",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ],
             "active": false
            },
            {
             "name": "DoneButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Done"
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
                 "text": "Done",
                 "width": 100,
                 "height": 30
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
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ActiveSprite",
         "position": [
          -560,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
           "spriteName": "Daily_Active"
          }
         ],
         "children": [
          {
           "name": "NewLabel",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "ActiveLabel",
         "position": [
          -560,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 36,
           "fontSize": 28
          }
         ]
        },
        {
         "name": "TargetProgressBar",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 800,
           "height": 24,
           "spriteName": "DailySign_BarBg"
          },
          {
           "type": "UIProgressBar",
           "foreground": "Foreground",
           "value": 0
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 800,
             "height": 24,
             "spriteName": "DailySign_Bar",
             "depth": 1
            }
           ]
          }
         ]
        },
        {
         "name": "Button1",
         "position": [
          -48,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "OFFSprite",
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
             "spriteName": "Daily_BoxClose"
            }
           ]
          },
          {
           "name": "ONSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxOpen"
            }
           ]
          }
         ]
        },
        {
         "name": "Button2",
         "position": [
          192,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "OFFSprite",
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
             "spriteName": "Daily_BoxClose"
            }
           ]
          },
          {
           "name": "ONSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxOpen"
            }
           ]
          }
         ]
        },
        {
         "name": "Button3",
         "position": [
          400,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "OFFSprite",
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
             "spriteName": "Daily_BoxClose"
            }
           ]
          },
          {
           "name": "ONSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxOpen"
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
        560,
        0,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "Button1",
         "position": [
          0,
          260,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "GetSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxGet",
             "depth": 2
            }
           ]
          },
          {
           "name": "ShineSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "spriteName": "Daily_BoxShine",
             "depth": 1
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Button2",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "GetSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxGet",
             "depth": 2
            }
           ]
          },
          {
           "name": "ShineSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "spriteName": "Daily_BoxShine",
             "depth": 1
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Button3",
         "position": [
          0,
          -100,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 90,
           "spriteName": "Daily_Box"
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
           "name": "GetSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Daily_BoxGet",
             "depth": 2
            }
           ]
          },
          {
           "name": "ShineSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "spriteName": "Daily_BoxShine",
             "depth": 1
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 24,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "DownLabel",
         "position": [
          0,
          -300,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "AchievementContainer",
     "components": [],
     "active": false,
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "LeftSprite",
         "position": [
          -560,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 60,
           "spriteName": "Achieve_Point"
          }
         ],
         "children": [
          {
           "name": "NewLabel",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 100,
             "height": 36
            }
           ]
          }
         ]
        },
        {
         "name": "NewProgressBar",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 24,
           "spriteName": "Achieve_BarBg"
          },
          {
           "type": "UIProgressBar"
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 24,
             "spriteName": "Achieve_Bar"
            }
           ]
          }
         ]
        },
        {
         "name": "Label",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NewButton",
           "position": [
            240,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 50,
             "spriteName": "Common_Btn"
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
               "text": "Boxes",
               "width": 120,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "RightBgSprite",
         "position": [
          420,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 334,
           "height": 100,
           "spriteName": "Achieve_PreviewBg"
          }
         ],
         "children": [
          {
           "name": "RwdItemWidget1",
           "position": [
            -125,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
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
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "ItemSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 72,
               "height": 72
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              24,
              -28,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 70,
               "height": 22
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 24,
               "height": 24
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "RwdItemWidget2",
           "position": [
            -20,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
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
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "ItemSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 72,
               "height": 72
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              24,
              -28,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 70,
               "height": 22
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 24,
               "height": 24
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "RwdItemWidget3",
           "position": [
            85,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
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
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "ItemSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 72,
               "height": 72
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              24,
              -28,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 70,
               "height": 22
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 80,
               "height": 80
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 24,
               "height": 24
              }
             ],
             "active": false
            }
           ]
          }
         ]
        },
        {
         "name": "RwdButton",
         "position": [
          260,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "spriteName": "Achieve_Box"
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
           "name": "ONSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Achieve_BoxOn"
            },
            {
             "type": "Animator",
             "clips": [
              {
               "name": "UI_ItemShake",
               "length": 0.5,
               "loop": true
              }
             ],
             "states": [
              {
               "name": "UI_ItemShake",
               "clip": "UI_ItemShake"
              }
             ]
            }
           ]
          },
          {
           "name": "OFFSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": "Achieve_BoxOff"
            }
           ],
           "active": false
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "spriteName": "Achieve_BoxLight"
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1240,
          760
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 1200,
           "cellHeight": 170,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "QuestWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 160,
           "spriteName": "QuestInfo_RowBg"
          }
         ],
         "children": [
          {
           "name": "PrefixContainer",
           "position": [
            -560,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "BgSprite1",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "spriteName": ""
              }
             ]
            },
            {
             "name": "BgSprite2",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "spriteName": ""
              }
             ],
             "active": false
            },
            {
             "name": "BgSprite3",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "spriteName": ""
              }
             ],
             "active": false
            },
            {
             "name": "BgSprite4",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "spriteName": ""
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "MainContainer",
           "position": [
            -300,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              0,
              40,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 36
              }
             ]
            },
            {
             "name": "DescLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 400,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "TitleContainer",
           "position": [
            -300,
            -45,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "TargetProgressBar",
             "components": [
              {
               "type": "UISprite",
               "width": 200,
               "height": 16
              },
              {
               "type": "UIProgressBar"
              }
             ],
             "children": [
              {
               "name": "NumberLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 200,
                 "height": 16
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            150,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "ScrollView",
             "components": [
              {
               "type": "UIPanel",
               "clipping": "SoftClip",
               "clipSize": [
                480,
                100
               ]
              },
              {
               "type": "UIScrollView",
               "movement": "Horizontal"
              }
             ],
             "children": [
              {
               "name": "ItemWidget1",
               "position": [
                -200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget2",
               "position": [
                -110,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget3",
               "position": [
                -20,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget4",
               "position": [
                70,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget5",
               "position": [
                160,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget6",
               "position": [
                250,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget7",
               "position": [
                340,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget8",
               "position": [
                430,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget9",
               "position": [
                520,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "ItemWidget10",
               "position": [
                610,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80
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
                   "atlas": "CommonAtlas",
                   "spriteName": "ItemBg",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 72,
                   "height": 72
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  24,
                  -28,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 70,
                   "height": 22
                  }
                 ]
                },
                {
                 "name": "QualitySprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 24,
                   "height": 24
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
           "name": "ButtonContainer",
           "position": [
            520,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "GoButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Go"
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
                 "text": "Go",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "GetButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Get"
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
                 "text": "Claim",
                 "width": 100,
                 "height": 30
                }
               ]
              }
             ],
             "active": false
            },
            {
             "name": "DoneButton",
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 60,
               "spriteName": "QuestInfo_Done"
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
                 "text": "Done",
                 "width": 100,
                 "height": 30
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
       ],
       "position": [
        0,
        -100,
        0
       ]
      }
     ]
    }
   ]
  }
 ]
}
