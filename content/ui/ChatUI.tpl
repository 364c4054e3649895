{
 "name": "ChatUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 21
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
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
     "type": "UISprite",
     "width": 1920,
     "height": 1080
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
   "name": "Container",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1800,
       "height": 1000
      }
     ]
    },
    {
     "name": "TabContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TabButton1",
       "position": [
        -860,
        330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 96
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
           "height": 96
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 96
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "World",
           "width": 140,
           "height": 40
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "World",
           "width": 140,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton2",
       "position": [
        -860,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 96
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
           "height": 96
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 96
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "Server",
           "width": 140,
           "height": 40
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Server",
           "width": 140,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton3",
       "position": [
        -860,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 96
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
           "height": 96
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 96
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "Guild",
           "width": 140,
           "height": 40
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Guild",
           "width": 140,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton4",
       "position": [
        -860,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 96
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
           "height": 96
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 96
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "Whisper",
           "width": 140,
           "height": 40
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Whisper",
           "width": 140,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton5",
       "position": [
        -860,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 96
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
           "height": 96
          }
         ]
        },
        {
         "name": "NoSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 96
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "System",
           "width": 140,
           "height": 40
          }
         ]
        },
        {
         "name": "NameNoSelectedLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "System",
           "width": 140,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ContentContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "WorldContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          -45,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22,
           "clipping": "SoftClip",
           "clipSize": [
            900,
            740
           ],
           "clipOffset": [
            0,
            -1.8
           ]
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Table",
           "position": [
            0,
            340,
            0
           ],
           "components": [
            {
             "type": "UITable",
             "columns": 1,
             "sorting": "Alphabetic",
             "padding": [
              0,
              10
             ]
            }
           ]
          },
          {
           "name": "ChatWidget",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "HeadButton",
             "position": [
              -308,
              70,
              0
             ],
             "components": [
              {
               "type": "UISprite",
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
               "name": "HeadSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 84,
                 "height": 84,
                 "atlas": "PlayerHead"
                }
               ]
              }
             ]
            },
            {
             "name": "ContentContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "BgBgSprite",
               "position": [
                0,
                40,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 600,
                 "height": 100,
                 "pivot": "Top",
                 "spriteType": "Sliced"
                }
               ]
              },
              {
               "name": "LvLabel",
               "position": [
                -235,
                94,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                -123,
                96,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 240,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "TimeLabel",
               "position": [
                147,
                91.5,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ChatLabel",
               "position": [
                0,
                10,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 540,
                 "height": 28,
                 "pivot": "Top",
                 "fontSize": 28,
                 "overflow": "ResizeHeight"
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
        },
        {
         "name": "ScrollBar",
         "position": [
          430,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 12,
           "height": 740
          },
          {
           "type": "UIScrollBar",
           "scrollView": "ScrollView"
          }
         ]
        },
        {
         "name": "SendContainer",
         "position": [
          0,
          -420,
          0
         ],
         "children": [
          {
           "name": "TalkInput",
           "position": [
            -120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIInput",
             "label": "Label",
             "defaultText": "Say something"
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
               "text": "",
               "width": 580,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "EmojiButton",
           "position": [
            -470,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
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
               "text": ":)",
               "width": 54,
               "height": 54
              }
             ]
            }
           ]
          },
          {
           "name": "SendButton",
           "position": [
            300,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 64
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
               "text": "Send",
               "width": 130,
               "height": 54
              }
             ]
            }
           ]
          },
          {
           "name": "LimitButton",
           "position": [
            300,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 64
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
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 44
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "LimitContainer",
         "position": [
          0,
          -360,
          0
         ],
         "children": [
          {
           "name": "NumberContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "FreeLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Free today",
               "width": 160,
               "height": 32
              }
             ],
             "children": [
              {
               "name": "NumberLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 100,
                 "height": 32
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "DiamondContainer",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "children": [
            {
             "name": "ConsumptionLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Each line costs",
               "width": 200,
               "height": 32
              }
             ],
             "children": [
              {
               "name": "NumberLabel",
               "position": [
                140,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 32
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
       "name": "ServerContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          -45,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22,
           "clipping": "SoftClip",
           "clipSize": [
            900,
            740
           ],
           "clipOffset": [
            0,
            -1.8
           ]
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Table",
           "position": [
            0,
            340,
            0
           ],
           "components": [
            {
             "type": "UITable",
             "columns": 1,
             "sorting": "Alphabetic",
             "padding": [
              0,
              10
             ]
            }
           ]
          },
          {
           "name": "ChatWidget",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "HeadButton",
             "position": [
              -308,
              70,
              0
             ],
             "components": [
              {
               "type": "UISprite",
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
               "name": "HeadSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 84,
                 "height": 84,
                 "atlas": "PlayerHead"
                }
               ]
              }
             ]
            },
            {
             "name": "ContentContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "BgBgSprite",
               "position": [
                0,
                40,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 600,
                 "height": 100,
                 "pivot": "Top",
                 "spriteType": "Sliced"
                }
               ]
              },
              {
               "name": "LvLabel",
               "position": [
                -235,
                94,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                -123,
                96,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 240,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "TimeLabel",
               "position": [
                147,
                91.5,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ChatLabel",
               "position": [
                0,
                10,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 540,
                 "height": 28,
                 "pivot": "Top",
                 "fontSize": 28,
                 "overflow": "ResizeHeight"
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
        },
        {
         "name": "ScrollBar",
         "position": [
          430,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 12,
           "height": 740
          },
          {
           "type": "UIScrollBar",
           "scrollView": "ScrollView"
          }
         ]
        },
        {
         "name": "SendContainer",
         "position": [
          0,
          -420,
          0
         ],
         "children": [
          {
           "name": "TalkInput",
           "position": [
            -120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIInput",
             "label": "Label",
             "defaultText": "Say something"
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
               "text": "",
               "width": 580,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "EmojiButton",
           "position": [
            -470,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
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
               "text": ":)",
               "width": 54,
               "height": 54
              }
             ]
            }
           ]
          },
          {
           "name": "SendButton",
           "position": [
            300,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 64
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
               "text": "Send",
               "width": 130,
               "height": 54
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
       "name": "ConsortiaContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          -45,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22,
           "clipping": "SoftClip",
           "clipSize": [
            900,
            740
           ],
           "clipOffset": [
            0,
            -1.8
           ]
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Table",
           "position": [
            0,
            340,
            0
           ],
           "components": [
            {
             "type": "UITable",
             "columns": 1,
             "sorting": "Alphabetic",
             "padding": [
              0,
              10
             ]
            }
           ]
          },
          {
           "name": "ChatWidget",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "HeadButton",
             "position": [
              -308,
              70,
              0
             ],
             "components": [
              {
               "type": "UISprite",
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
               "name": "HeadSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 84,
                 "height": 84,
                 "atlas": "PlayerHead"
                }
               ]
              }
             ]
            },
            {
             "name": "ContentContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "BgBgSprite",
               "position": [
                0,
                40,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 600,
                 "height": 100,
                 "pivot": "Top",
                 "spriteType": "Sliced"
                }
               ]
              },
              {
               "name": "LvLabel",
               "position": [
                -235,
                94,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                -123,
                96,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 240,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "TimeLabel",
               "position": [
                147,
                91.5,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ChatLabel",
               "position": [
                0,
                10,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 540,
                 "height": 28,
                 "pivot": "Top",
                 "fontSize": 28,
                 "overflow": "ResizeHeight"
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
        },
        {
         "name": "ScrollBar",
         "position": [
          430,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 12,
           "height": 740
          },
          {
           "type": "UIScrollBar",
           "scrollView": "ScrollView"
          }
         ]
        },
        {
         "name": "SendContainer",
         "position": [
          0,
          -420,
          0
         ],
         "children": [
          {
           "name": "TalkInput",
           "position": [
            -120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIInput",
             "label": "Label",
             "defaultText": "Say something"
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
               "text": "",
               "width": 580,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "EmojiButton",
           "position": [
            -470,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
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
               "text": ":)",
               "width": 54,
               "height": 54
              }
             ]
            }
           ]
          },
          {
           "name": "SendButton",
           "position": [
            300,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 64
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
               "text": "Send",
               "width": 130,
               "height": 54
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
       "name": "PrivateContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          -45,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22,
           "clipping": "SoftClip",
           "clipSize": [
            900,
            740
           ],
           "clipOffset": [
            0,
            -1.8
           ]
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Table",
           "position": [
            0,
            340,
            0
           ],
           "components": [
            {
             "type": "UITable",
             "columns": 1,
             "sorting": "Alphabetic",
             "padding": [
              0,
              10
             ]
            }
           ]
          },
          {
           "name": "ChatWidget",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "HeadButton",
             "position": [
              -308,
              70,
              0
             ],
             "components": [
              {
               "type": "UISprite",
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
               "name": "HeadSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 84,
                 "height": 84,
                 "atlas": "PlayerHead"
                }
               ]
              }
             ]
            },
            {
             "name": "ContentContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "BgBgSprite",
               "position": [
                0,
                40,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 600,
                 "height": 100,
                 "pivot": "Top",
                 "spriteType": "Sliced"
                }
               ]
              },
              {
               "name": "LvLabel",
               "position": [
                -235,
                94,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                -123,
                96,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 240,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 24
                }
               ]
              },
              {
               "name": "TimeLabel",
               "position": [
                147,
                91.5,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 28,
                 "pivot": "Left",
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ChatLabel",
               "position": [
                0,
                10,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 540,
                 "height": 28,
                 "pivot": "Top",
                 "fontSize": 28,
                 "overflow": "ResizeHeight"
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
        },
        {
         "name": "ScrollBar",
         "position": [
          430,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 12,
           "height": 740
          },
          {
           "type": "UIScrollBar",
           "scrollView": "ScrollView"
          }
         ]
        },
        {
         "name": "SendContainer",
         "position": [
          0,
          -420,
          0
         ],
         "children": [
          {
           "name": "TalkInput",
           "position": [
            -120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIInput",
             "label": "Label",
             "defaultText": "Say something"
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
               "text": "",
               "width": 580,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "EmojiButton",
           "position": [
            -470,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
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
               "text": ":)",
               "width": 54,
               "height": 54
              }
             ]
            }
           ]
          },
          {
           "name": "SendButton",
           "position": [
            300,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 64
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
               "text": "Send",
               "width": 130,
               "height": 54
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PrivateChatContainer",
         "position": [
          -620,
          0,
          0
         ],
         "children": [
          {
           "name": "TabContainer",
           "position": [
            0,
            400,
            0
           ],
           "children": [
            {
             "name": "TabWidget1",
             "position": [
              -70,
              0,
              0
             ],
             "children": [
              {
               "name": "TabButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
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
                   "text": "Recent",
                   "width": 120,
                   "height": 46
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectedSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
                }
               ]
              },
              {
               "name": "NoSelectedSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
                }
               ]
              }
             ]
            },
            {
             "name": "TabWidget2",
             "position": [
              70,
              0,
              0
             ],
             "children": [
              {
               "name": "TabButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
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
                   "text": "Friends",
                   "width": 120,
                   "height": 46
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectedSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
                }
               ]
              },
              {
               "name": "NoSelectedSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 130,
                 "height": 56
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "Container",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "LeastContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "ScrollView",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 23,
                 "clipping": "SoftClip",
                 "clipSize": [
                  300,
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
                 "name": "Table",
                 "position": [
                  0,
                  300,
                  0
                 ],
                 "components": [
                  {
                   "type": "UITable",
                   "columns": 1,
                   "sorting": "Alphabetic",
                   "padding": [
                    0,
                    10
                   ]
                  }
                 ]
                },
                {
                 "name": "PlayerWidget",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "children": [
                  {
                   "name": "HeadBg",
                   "position": [
                    -120,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 70,
                     "height": 70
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
                       "width": 64,
                       "height": 64,
                       "atlas": "PlayerHead"
                      }
                     ]
                    }
                   ]
                  },
                  {
                   "name": "NameLabel",
                   "position": [
                    0,
                    12,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 150,
                     "height": 28,
                     "fontSize": 22
                    }
                   ]
                  },
                  {
                   "name": "LvLabel",
                   "position": [
                    0,
                    -18,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 150,
                     "height": 26,
                     "fontSize": 20
                    }
                   ]
                  },
                  {
                   "name": "CheckSprite",
                   "position": [
                    110,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 32,
                     "height": 32
                    }
                   ]
                  },
                  {
                   "name": "WidgetButton",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 280,
                     "height": 90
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
              },
              {
               "name": "ClearAllButton",
               "position": [
                0,
                -360,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 200,
                 "height": 56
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
                   "text": "Clear",
                   "width": 190,
                   "height": 46
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "FriendContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "ScrollView",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 23,
                 "clipping": "SoftClip",
                 "clipSize": [
                  300,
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
                 "name": "Table",
                 "position": [
                  0,
                  300,
                  0
                 ],
                 "components": [
                  {
                   "type": "UITable",
                   "columns": 1,
                   "sorting": "Alphabetic",
                   "padding": [
                    0,
                    10
                   ]
                  }
                 ]
                },
                {
                 "name": "PlayerWidget",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "children": [
                  {
                   "name": "HeadBg",
                   "position": [
                    -120,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 70,
                     "height": 70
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
                       "width": 64,
                       "height": 64,
                       "atlas": "PlayerHead"
                      }
                     ]
                    }
                   ]
                  },
                  {
                   "name": "NameLabel",
                   "position": [
                    0,
                    12,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 150,
                     "height": 28,
                     "fontSize": 22
                    }
                   ]
                  },
                  {
                   "name": "LvLabel",
                   "position": [
                    0,
                    -18,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 150,
                     "height": 26,
                     "fontSize": 20
                    }
                   ]
                  },
                  {
                   "name": "TimeLabel",
                   "position": [
                    70,
                    -18,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 100,
                     "height": 26,
                     "fontSize": 18
                    }
                   ]
                  },
                  {
                   "name": "CheckSprite",
                   "position": [
                    110,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 32,
                     "height": 32
                    }
                   ]
                  },
                  {
                   "name": "WidgetButton",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 280,
                     "height": 90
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
       "name": "SystemContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          -45,
          21.6,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22,
           "clipping": "SoftClip",
           "clipSize": [
            900,
            740
           ],
           "clipOffset": [
            0,
            -1.8
           ]
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Table",
           "position": [
            0,
            340,
            0
           ],
           "components": [
            {
             "type": "UITable",
             "columns": 1,
             "sorting": "Alphabetic",
             "padding": [
              0,
              10
             ]
            }
           ]
          },
          {
           "name": "ChatWidget",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "ContentContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "BgBgSprite",
               "position": [
                0,
                20,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 760,
                 "height": 60,
                 "pivot": "Top",
                 "spriteType": "Sliced"
                }
               ]
              },
              {
               "name": "ChatLabel",
               "position": [
                40,
                10,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 680,
                 "height": 28,
                 "pivot": "Top",
                 "fontSize": 26,
                 "overflow": "ResizeHeight"
                }
               ]
              }
             ]
            },
            {
             "name": "TypeContainer",
             "position": [
              -360,
              0,
              0
             ],
             "children": [
              {
               "name": "SystemContainer",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "System",
                 "width": 70,
                 "height": 28
                }
               ]
              },
              {
               "name": "PersonalContainer",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UILabel",
                 "text": "Notice",
                 "width": 70,
                 "height": 28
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
     "name": "CloseButton",
     "position": [
      860,
      460,
      0
     ],
     "components": [
      {
       "type": "UISprite",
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
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "X",
         "width": 70,
         "height": 70
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
