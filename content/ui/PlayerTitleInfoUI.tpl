{
 "name": "PlayerTitleInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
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
       "depth": 3,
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
         "width": 100,
         "height": 30,
         "depth": 5,
         "text": "Back"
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
    -600,
    300,
    0
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
       "depth": 3,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "depth": 5,
         "text": "League titles"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
       "depth": 3,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "depth": 5,
         "text": "Arena titles"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "depth": 4
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeagueContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "LeftContainer",
     "position": [
      -200,
      250,
      0
     ],
     "children": [
      {
       "name": "PVPTitleButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 60,
         "depth": 3,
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
           "width": 280,
           "height": 30,
           "depth": 5,
           "text": "PvP titles"
          }
         ]
        },
        {
         "name": "ArrowSprite",
         "position": [
          130,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        }
       ]
      },
      {
       "name": "TitlesContainer",
       "position": [
        0,
        -80,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "components": [
          {
           "type": "UIPanel",
           "depth": 71,
           "clipping": "SoftClip",
           "clipSize": [
            320,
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
           "components": [
            {
             "type": "UIGrid",
             "cellWidth": 300,
             "cellHeight": 60,
             "maxPerLine": 1
            }
           ],
           "children": [
            {
             "name": "TitleValueWidget1",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 1"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget2",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 2"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget3",
             "position": [
              0,
              -120,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 3"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget4",
             "position": [
              0,
              -180,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 4"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget5",
             "position": [
              0,
              -240,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 5"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget6",
             "position": [
              0,
              -300,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 6"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget7",
             "position": [
              0,
              -360,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 7"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget8",
             "position": [
              0,
              -420,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 8"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget9",
             "position": [
              0,
              -480,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 9"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget10",
             "position": [
              0,
              -540,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Title 10"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
   "name": "ArenaContainer",
   "position": [
    0,
    0,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "LeftContainer",
     "position": [
      -200,
      250,
      0
     ],
     "children": [
      {
       "name": "ArenaTitleButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 60,
         "depth": 3,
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
           "width": 280,
           "height": 30,
           "depth": 5,
           "text": "Arena titles"
          }
         ]
        },
        {
         "name": "ArrowSprite",
         "position": [
          130,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        }
       ]
      },
      {
       "name": "TitlesContainer",
       "position": [
        0,
        -80,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "components": [
          {
           "type": "UIPanel",
           "depth": 71,
           "clipping": "SoftClip",
           "clipSize": [
            320,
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
           "components": [
            {
             "type": "UIGrid",
             "cellWidth": 300,
             "cellHeight": 60,
             "maxPerLine": 1
            }
           ],
           "children": [
            {
             "name": "TitleValueWidget101",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 1"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget102",
             "position": [
              0,
              -60,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 2"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget103",
             "position": [
              0,
              -120,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 3"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget104",
             "position": [
              0,
              -180,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 4"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget105",
             "position": [
              0,
              -240,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 5"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget106",
             "position": [
              0,
              -300,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 6"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
             "name": "TitleValueWidget107",
             "position": [
              0,
              -360,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 56,
               "depth": 2
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 200,
                 "height": 30,
                 "depth": 5,
                 "text": "Arena title 7"
                }
               ]
              },
              {
               "name": "HaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_have"
                }
               ]
              },
              {
               "name": "UnHaveTitleSprite",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 40,
                 "depth": 4,
                 "atlas": "Pvp3Atals",
                 "spriteName": "title_unhave"
                }
               ]
              },
              {
               "name": "Button",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 300,
                 "height": 56,
                 "depth": 1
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
